#pragma once

#include "display/animation_clock.h"
#include "display/display_object.h"
#include "display/texture.h"

#include <pugixml.hpp>

#include <array>
#include <optional>

namespace scurrabel {

/// Particles that fly from an emitter under gravity, or circle it. It moves while it is on an animation clock, and
/// announces `Event::COMPLETE` when it has stopped emitting and its last particle has died. It takes no touches.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    /// Each child of `description` is a parameter, such as `<speed value="100"/>`, `<speedVariance value="20"/>`,
    /// `<gravity x="0" y="50"/>` or `<startColor red="1" green="1" blue="0" alpha="1"/>`; an absent one is 0.
    ParticleSystem(pugi::xml_node description, TexturePtr texture);

    /// Emits for so many seconds, by default for the description's "duration"; for ever when that is not positive.
    void start(std::optional<double> seconds = {});
    void stop() { _emissionLeft = 0; }
    /// Stops, and drops the living particles without announcing anything.
    void clear();
    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const { return static_cast<int>(_particles.size()); }
    int maxParticles() const { return _maxParticles; }

    void advanceTime(double seconds) override;
    Rect boundsThrough(const Matrix& matrix) const override { return matrix.apply(Rect{}); }
    void paint(Painter& painter, const Matrix& toOutput, double opacity) override;

    Point emitter;

private:
    /// A value that each particle draws anew, up to `variance` to either side.
    struct Spread {
        double mean = 0, variance = 0;
        double draw() const;
    };
    /// What a particle goes through from birth to death.
    template <class T>
    struct Course {
        T start, finish;
    };
    enum Trait { Red, Green, Blue, Alpha, Size, Spin, Radius, TraitCount };

    struct Particle {
        double age = 0, lifespan = 0;
        Point origin, position, velocity;
        double angle = 0, turnRate = 0, radialAcceleration = 0, tangentialAcceleration = 0;
        std::array<Course<double>, TraitCount> traits{};

        double now(Trait trait) const;
    };

    Particle emit() const;
    void move(Particle& particle, double seconds) const;

    TexturePtr _texture;
    int _maxParticles;
    bool _circles;
    double _duration;
    Point _gravity;
    Spread _x, _y, _lifespan, _speed, _angle, _turnRate, _radialAcceleration, _tangentialAcceleration;
    std::array<Course<Spread>, TraitCount> _traits;

    std::vector<Particle> _particles;
    double _emissionLeft = 0;
    /// The fraction of a particle that is owed.
    double _owed = 0;
};

} // namespace scurrabel
