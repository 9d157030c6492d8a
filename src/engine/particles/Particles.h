#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

class Picture;
struct ParticleRecipe;

/// A node that sprays small pictures as a particle file says. When it has finished it stays, empty.
class Particles : public Node {
public:
    Particles() = default;
    /// A file that is missing or damaged is logged, and gives a system that never emits.
    explicit Particles(const std::string& file);

    const std::string& file() const { return file_; }
    bool loaded() const { return recipe_ != nullptr; }
    int count() const { return static_cast<int>(particles_.size()); }
    /// Those already born live out their time.
    void stop() { emitting_ = false; }
    /// Starts afresh, as if just made.
    void restart();

    void tick(double seconds) override;

protected:
    void draw(Canvas& canvas) override;

private:
    /// What was drawn for it at birth; the rest follows from its age.
    struct Particle {
        double born;
        float life;
        Vec2 emitterInWindow;
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float swayPhase;
        Color color;
        Picture* picture;
    };

    void emit(double when);
    Vec2 travelled(const Particle& particle, float age) const;

    std::string file_;
    std::shared_ptr<const ParticleRecipe> recipe_;
    std::vector<std::shared_ptr<Picture>> pictures_;
    std::vector<Particle> particles_;
    double time_ = 0;
    /// How many the steady rate has given so far; -1 before the burst.
    long emitted_ = -1;
    bool emitting_ = false;
};

}  // namespace tansyfold
