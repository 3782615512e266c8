/*
 * Simulates particles from parameters that are mostly a mean with a variance. The constructor
 * reads them, start sets how long emission lasts, and each advanceTime then emits, moves, buries
 * and perhaps announces the end, in that order. A newborn particle therefore moves in the very
 * step that emits it. Painting draws the texture once for each living particle and changes no
 * state.
 */
#include "display/particle_system.h"

#include "display/painter.h"
#include "runtime/runtime.h"

#include <limits>

namespace scurrabel {

// With a random number from 0 to 1, a mean of 100 and a variance of 20 give 80 to 120.
double ParticleSystem::Spread::draw() const {
    return mean + variance * (runtime().random() * 2 - 1);
}

// Runs in a straight line over the lifespan: from 10 to 30, at age 1 of 4, the value is 15. A
// particle whose drawn lifespan is zero or less is erased in the step that emits it, so paint does
// not divide by it.
double ParticleSystem::Particle::now(Trait trait) const {
    return traits[trait].start + (traits[trait].finish - traits[trait].start) * age / lifespan;
}

ParticleSystem::ParticleSystem(pugi::xml_node description, TexturePtr texture) : _texture(std::move(texture)) {
    // A missing child or attribute is a null handle in pugixml, which reads as 0 here.
    const auto number = [&](const std::string& name, const char* attribute = "value") {
        return description.child(name.c_str()).attribute(attribute).as_double();
    };
    const auto spread = [&](const std::string& name, const char* attribute = "value") {
        return Spread{number(name, attribute), number(name + "Variance", attribute)};
    };
    const auto channel = [&](const char* name) {
        return Course<Spread>{spread("startColor", name), spread("finishColor", name)};
    };

    touchable = false;
    _maxParticles = description.child("maxParticles").attribute("value").as_int();
    _circles = number("emitterType") == 1;
    _duration = number("duration");
    _gravity = {number("gravity", "x"), number("gravity", "y")};
    _x = spread("sourcePosition", "x");
    _y = spread("sourcePosition", "y");
    _lifespan = spread("particleLifespan");
    _speed = spread("speed");
    _angle = spread("angle");
    _turnRate = spread("rotatePerSecond");
    _radialAcceleration = spread("radialAcceleration");
    _tangentialAcceleration = spread("tangentialAcceleration");
    // The entries stand in the order of the Trait enum, which indexes them. The radius runs from
    // its maximum at birth to its minimum at death.
    _traits = {channel("red"),
               channel("green"),
               channel("blue"),
               channel("alpha"),
               {spread("startParticleSize"), spread("finishParticleSize")},
               {spread("rotationStart"), spread("rotationEnd")},
               {spread("maxRadius"), spread("minRadius")}};
}

void ParticleSystem::start(std::optional<double> seconds) {
    const double duration = seconds.value_or(_duration);
    // Infinity stays infinite when advanceTime subtracts from it, so endless emission needs no
    // flag.
    _emissionLeft = duration > 0 ? duration : std::numeric_limits<double>::infinity();
}

void ParticleSystem::clear() {
    stop();
    _particles.clear();
}

// The drawn angle serves twice: as the direction of flight, and as the starting place on the
// circle. The origin keeps the emitter's place at birth, even if the emitter moves later.
ParticleSystem::Particle ParticleSystem::emit() const {
    Particle particle{.lifespan = _lifespan.draw(), .origin = emitter};
    particle.position = emitter + Point{_x.draw(), _y.draw()};
    particle.angle = toRadians(_angle.draw());
    particle.velocity = Point{std::cos(particle.angle), std::sin(particle.angle)} * _speed.draw();
    particle.turnRate = toRadians(_turnRate.draw());
    particle.radialAcceleration = _radialAcceleration.draw();
    particle.tangentialAcceleration = _tangentialAcceleration.draw();
    for (int trait = 0; trait < TraitCount; ++trait)
        particle.traits[trait] = {_traits[trait].start.draw(), _traits[trait].finish.draw()};
    return particle;
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    // A circling particle is placed afresh around the emitter's present position, so it follows
    // the emitter and ignores velocity, gravity and the other accelerations.
    if (_circles) {
        particle.angle += particle.turnRate * seconds;
        particle.position = emitter + Point{std::cos(particle.angle), std::sin(particle.angle)} * particle.now(Radius);
        return;
    }
    const double away = distance(particle.position, particle.origin);
    // A particle still at its origin has no outward direction; the zero vector avoids a division
    // by zero.
    const Point outward = away > 0 ? (particle.position - particle.origin) * (1 / away) : Point{};
    const Point acceleration = _gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

void ParticleSystem::advanceTime(double seconds) {
    // Noted before anything changes, so that a system which was already idle does not announce its
    // end again.
    const bool wasActive = isEmitting() || !_particles.empty();
    // A maximum of 100 and a mean lifespan of 2 seconds make 50 births a second, so a step of 0.1
    // owes 5. Only the part of the step in which emission still lasts is counted.
    if (isEmitting() && _lifespan.mean > 0) {
        // At this rate, particles are born as fast as a full system loses them.
        _owed += std::min(seconds, _emissionLeft) * _maxParticles / _lifespan.mean;
        for (; _owed >= 1 && numParticles() < _maxParticles; --_owed)
            _particles.push_back(emit());
        // A full system cannot pay its debt. The cap keeps the debt from growing and bursting out
        // once there is room.
        _owed = std::min(_owed, 1.0);
    }
    _emissionLeft = std::max(_emissionLeft - seconds, 0.0);
    for (Particle& particle : _particles)
        move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (wasActive && !isEmitting() && _particles.empty())
        dispatchEventWith(Event::COMPLETE);
}

void ParticleSystem::paint(Painter& painter, const Matrix& toOutput, double opacity) {
    const Matrix centred = Matrix::translation(-_texture->width() / 2, -_texture->height() / 2);
    for (const Particle& particle : _particles) {
        const auto level = [&](Trait trait) {
            return static_cast<Color>(std::clamp(particle.now(trait), 0.0, 1.0) * 255);
        };
        const double scale = std::max(particle.now(Size), 0.0) / _texture->width();
        // Applied from right to left: the texture is centred on the origin, scaled so that its
        // width equals the particle's size, turned, and moved into place.
        const Matrix place = Matrix::translation(particle.position.x, particle.position.y) *
                             Matrix::rotation(toRadians(particle.now(Spin))) * Matrix::scaling(scale, scale) * centred;
        painter.draw(*_texture, toOutput * place, level(Red) << 16 | level(Green) << 8 | level(Blue),
                     opacity * particle.now(Alpha));
    }
}

} // namespace scurrabel
