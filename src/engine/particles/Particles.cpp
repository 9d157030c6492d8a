/*
 * Runs a particle system from one clock, `time_`. Each tick moves the clock on, emits what has
 * fallen due and drops what has outlived its life. A particle keeps only its values at birth, and
 * drawing works out place, size, turn and fade from its age, so a long tick loses no accuracy.
 * Without a recipe the node never ticks and holds no particles, which is why `tick` and `draw` use
 * `recipe_` unchecked.
 */
#include "engine/particles/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/PictureCache.h"
#include "engine/particles/ParticleRecipe.h"
#include "engine/resources/Files.h"

namespace tansyfold {
namespace {

std::shared_ptr<const ParticleRecipe> readRecipe(const std::string& file) {
    const std::optional<std::string> xml = stage().files().read(file);
    if (!xml) return nullptr;
    try {
        return std::make_shared<const ParticleRecipe>(parseParticleRecipe(parseDictionary(*xml)));
    } catch (const ParseError& error) {
        logError(file + ": " + error.what());
        return nullptr;
    }
}

/// Rises from 0 to 1 while `elapsed` runs through `span`.
float ramp(float elapsed, float span) {
    // A span of 0 gives 1 at once and is never divided by.
    return elapsed >= span ? 1 : std::max(0.f, elapsed / span);
}

}  // namespace

Particles::Particles(const std::string& file) : file_(file), recipe_(readRecipe(file)) {
    if (!recipe_) return;
    for (const std::string& picture : recipe_->pictures) pictures_.push_back(stage().pictures().get(picture));
    restart();
    startTicking();
}

void Particles::restart() {
    if (!recipe_) return;
    particles_.clear();
    // The clock starts ahead, so the first tick emits the whole warm-up, each particle with its
    // proper age.
    time_ = recipe_->warmUp;
    emitted_ = -1;
    emitting_ = true;
}

void Particles::tick(double seconds) {
    time_ += seconds;
    if (emitting_) {
        // Runs only while `emitted_` is -1; the next line raises it to 0, so the burst comes once.
        for (int i = 0; emitted_ < 0 && i < recipe_->burst; ++i) emit(0);
        emitted_ = std::max(emitted_, 0L);
        emitting_ = recipe_->duration < 0 || time_ < recipe_->duration;
        // In the tick that passes the end, only births before `duration` still count.
        const double until = emitting_ ? time_ : recipe_->duration;
        // Particle n is due at n / `rate`, whatever the tick length: at a rate of 10, a first tick
        // to 0.25 emits at 0, 0.1 and 0.2. A rate of 0 never enters the loop, so it is not divided
        // by.
        while (static_cast<double>(emitted_) < until * recipe_->rate) {
            emit(static_cast<double>(emitted_++) / recipe_->rate);
        }
    }
    // Runs after emitting, so that `draw` meets only ages below `life`, and a life of 0 is gone
    // before it could be a divisor.
    std::erase_if(particles_, [this](const Particle& each) { return time_ - each.born >= each.life; });
}

void Particles::emit(double when) {
    Random& random = stage().decorationRandom();
    const auto within = [&random](Vec2 range) { return random.between(range.x, range.y); };
    const auto oneOf = [&random](const auto& all) { return all[random.below(static_cast<int>(all.size()))]; };
    const Vec2 heading = direction(within(recipe_->heading));
    const Vec2 inArea = recipe_->area.at({within({-0.5f, 0.5f}), within({-0.5f, 0.5f})});
    particles_.push_back({.born = when,
                          .life = within(recipe_->life),
                          .emitterInWindow = toWorld({}),
                          .start = inArea + heading * within(recipe_->radius),
                          .velocity = heading * within(recipe_->speed),
                          .size = within(recipe_->size),
                          .rotation = within(recipe_->rotation),
                          .spin = within(recipe_->spin),
                          .swayPhase = within({0, 360}),
                          .color = oneOf(recipe_->colors),
                          .picture = oneOf(pictures_).get()});
}

Vec2 Particles::travelled(const Particle& particle, float age) const {
    const Vec2 swayed{recipe_->sway * direction(particle.swayPhase + 180 * age).y, 0};
    const float drag = recipe_->drag;
    // Without drag this is plain motion under gravity, and the divisions by `drag` below are
    // avoided.
    if (drag <= 0) return swayed + particle.velocity * age + recipe_->gravity * (age * age / 2);
    const Vec2 terminal = recipe_->gravity / drag;
    // Speed decays towards `terminal`, and this is its sum over the age. With a drag of 2, no
    // gravity and a speed of 100, half a second covers about 32 units, and the way never exceeds
    // 50.
    return swayed + terminal * age + (particle.velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
}

void Particles::draw(Canvas& canvas) {
    if (particles_.empty()) return;
    const Transform fromWindow = worldTransform().inverse();
    for (const Particle& particle : particles_) {
        const float age = static_cast<float>(time_ - particle.born);
        const float share = age / particle.life;
        const Size whole = particle.picture->size();
        if (whole.width <= 0) continue;

        // A size of 20 with a growth of 2 is 30 wide at half its life; a picture 60 wide is then
        // scaled by 0.5.
        const float scale = particle.size * mix(1.f, recipe_->growth, share) / whole.width;
        const Vec2 along = direction(-particle.rotation - particle.spin * age) * scale;
        // Taking the birthplace back through the node's present transform cancels any movement
        // since.
        const Vec2 emitter = recipe_->follow ? Vec2{} : fromWindow.apply(particle.emitterInWindow);
        // With a `fadeOut` of 0.3, a particle at 0.85 of its life has 0.15 left and shows at half
        // opacity.
        const float fade = ramp(share, recipe_->fadeIn) * ramp(1 - share, recipe_->fadeOut);
        const Canvas::Nested nested(
            canvas, {along, {-along.y, along.x}, emitter + particle.start + travelled(particle, age)},
            static_cast<int>(recipe_->opacity * fade));
        canvas.drawPicture(*particle.picture, Rect::around({}, whole), particle.color, Canvas::kWhole,
                           recipe_->additive ? Blend::kAdd : Blend::kOver);
    }
}

}  // namespace tansyfold
