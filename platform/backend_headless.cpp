// The headless backend: no window; the keys come from a key script, waits run on real time.
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "platform/backend.h"
#include "platform/key_script.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

class HeadlessBackend final : public Backend {
public:
    HeadlessBackend(const PcClock& clock, std::string_view keyScript, EndProgram endProgram)
        : clock_(clock), endProgram_(std::move(endProgram)) {
        KeyScript script = parseKeyScript(keyScript);
        for (const std::string& w : script.warnings) std::fprintf(stderr, "%s\n", w.c_str());
        tokens_ = std::move(script.tokens);
        armWait(Clock::now());
    }

    bool keyWaiting() override { return keyWaitingUntil(nextWhole(clock_.instant(), std::chrono::seconds(1))); }

    bool keyWaitingUntil(PcInstant due) override {
        settleWaits();
        if (tokens_.empty()) return false;
        if (tokens_.front().kind == KeyToken::Kind::Byte) return true;
        // A wait is running: sleep up to its end or the caller's next change, whichever comes first.
        const auto untilEnd = waitEnd_ - Clock::now();
        std::this_thread::sleep_for(std::min<Clock::duration>(untilEnd, clock_.until(due)));
        return false;
    }

    int readKey() override {
        for (;;) {
            settleWaits();
            if (tokens_.empty()) {
                endProgram_(0);
                std::terminate();  // endProgram does not return
            }
            if (tokens_.front().kind == KeyToken::Kind::Byte) {
                const int key = tokens_.front().byte;
                tokens_.pop_front();
                armWait(Clock::now());
                return key;
            }
            std::this_thread::sleep_until(waitEnd_);
        }
    }

    void screenChanged() override {}

    bool scriptExhausted() const override { return tokens_.empty(); }

    std::optional<std::string> unusedKeys() const override {
        std::deque<KeyToken> rest = tokens_;
        if (!rest.empty() && rest.front().kind == KeyToken::Kind::Wait) {
            const std::chrono::duration<double> left = waitEnd_ - Clock::now();
            rest.front().seconds = std::max(0.0, left.count());
        }
        return formatKeyScript(rest);
    }

private:
    // A wait at the front starts running when it gets there.
    void armWait(Clock::time_point from) {
        if (!tokens_.empty() && tokens_.front().kind == KeyToken::Kind::Wait) {
            waitEnd_ = from + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(tokens_.front().seconds));
        }
    }

    // Drops the waits at the front that are over; the next one runs on from the end of the last.
    void settleWaits() {
        while (!tokens_.empty() && tokens_.front().kind == KeyToken::Kind::Wait && Clock::now() >= waitEnd_) {
            tokens_.pop_front();
            armWait(waitEnd_);
        }
    }

    const PcClock& clock_;
    EndProgram endProgram_;
    std::deque<KeyToken> tokens_;
    Clock::time_point waitEnd_{};  // end of the wait at the front of tokens_
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(const PcClock& clock, std::string_view keyScript,
                                             EndProgram endProgram) {
    return std::make_unique<HeadlessBackend>(clock, keyScript, std::move(endProgram));
}

}  // namespace plat
