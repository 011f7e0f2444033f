// DOS-style key codes and the keyboard the programs read them from. A key is one byte of the
// DOS key stream: a CP437 character, or for an extended key 0 followed by its scan code.
#pragma once

#include "platform/pc_clock.h"

namespace plat {

constexpr int KEY_EXTENDED = 0;  // first byte of an extended key; the scan code follows
constexpr int KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESC = 27;

// Scan codes of the extended keys (the byte after KEY_EXTENDED).
constexpr int SCAN_F1 = 59, SCAN_F2 = 60, SCAN_F3 = 61, SCAN_F4 = 62, SCAN_F5 = 63,
              SCAN_F6 = 64, SCAN_F7 = 65, SCAN_F8 = 66, SCAN_F9 = 67, SCAN_F10 = 68;
constexpr int SCAN_F11 = 133, SCAN_F12 = 134;
constexpr int SCAN_HOME = 71, SCAN_UP = 72, SCAN_PAGE_UP = 73, SCAN_LEFT = 75, SCAN_RIGHT = 77,
              SCAN_END = 79, SCAN_DOWN = 80, SCAN_PAGE_DOWN = 81, SCAN_INSERT = 82,
              SCAN_DELETE = 83;

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Presents the picture first. While no key comes it may wait a short time for the backend's
    // next event (at most up to the next second boundary of the PC clock), so that a clock loop
    // polling it costs almost nothing.
    virtual bool keyWaiting() = 0;
    // As keyWaiting, for a caller whose picture changes next at `due` (an instant of the PC
    // clock): the wait for a key may last up to it (a minute at most). A keyboard that does not
    // wait ignores it.
    virtual bool keyWaitingUntil(PcInstant /*due*/) { return keyWaiting(); }
    // Presents the picture and blocks until a key comes; returns the next byte of the key stream.
    virtual int readKey() = 0;
};

}  // namespace plat
