#pragma once

#include "display/particle_system.h"
#include "framework/depositary/depositary.h"
#include "runtime/parse.h"

#include <map>

namespace scurrabel {

/// New values for the first attribute of the description's elements, by the elements' names.
using ParticleOverrides = std::map<std::string, double>;

/// Makes particle systems from one description and one texture.
class ZelkinGameFrameworkAbstractParticleDepositary : public Depositary {
public:
    /// The description's XML and the bytes of an image file. Throws `std::runtime_error` when either cannot be read.
    ZelkinGameFrameworkAbstractParticleDepositary(std::string_view name, std::string_view description,
                                                  std::string_view image, ParticleOverrides defaults = {});

    /// A system that is neither started nor on a clock. Overrides replace the defaults as a whole. With `autoDispose`
    /// it takes itself away when it has completed.
    std::shared_ptr<ParticleSystem> getParticle(const std::optional<ParticleOverrides>& overrides = {},
                                                bool autoDispose = false) const;

private:
    XmlDocument _description;
    TexturePtr _texture;
    ParticleOverrides _defaults;
};

} // namespace scurrabel
