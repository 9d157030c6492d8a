#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// The hammer is moved about on the meat, which fades from raw to tender while the bar "jindu" fills. The
/// step passes at the first lift after that.
class Pound : public CarryGesture {
public:
    struct Options {
        std::string hammer;
        std::string raw;
        std::string tender;
        Next next;
    };

    Pound(StepView& view, Options options);

    void start() override;

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    Node& raw() const { return view().node(options_.raw); }
    Node& tender() const { return view().node(options_.tender); }
    Node& fill() const { return view().node("jindu/tiao"); }

    Options options_;
};

}  // namespace tansyfold
