/*
 * Keeps one parsed description and one texture as a template, from which each particle system is
 * made with its own parameter values.
 */
#include "framework/depositary/particle_depositary.h"

#include "runtime/text.h"

namespace scurrabel {

using ParticleDepositary = ZelkinGameFrameworkAbstractParticleDepositary;

ParticleDepositary::ZelkinGameFrameworkAbstractParticleDepositary(std::string_view name, std::string_view description,
                                                                  std::string_view image, ParticleOverrides defaults)
    : Depositary(name), _description(parseEmbedded(description)), _texture(Texture::fromBitmap(decodeEmbedded(image))),
      _defaults(std::move(defaults)) {
    complete();
}

std::shared_ptr<ParticleSystem> ParticleDepositary::getParticle(const std::optional<ParticleOverrides>& overrides,
                                                                bool autoDispose) const {
    // The values go into a copy, so the stored description is unchanged for the next call.
    pugi::xml_document copy;
    copy.reset(*_description);
    // An entry `speed` of 2.5 sets the first attribute of the child element `speed`. An empty map
    // of overrides still displaces the defaults.
    for (const auto& [parameter, value] : overrides ? *overrides : _defaults)
        copy.document_element().child(parameter.c_str()).first_attribute().set_value(numberToText(value).c_str());

    auto system = make<ParticleSystem>(copy.document_element(), _texture);
    // Captured by reference, because a shared pointer in its own listener would keep the system
    // alive.
    if (autoDispose)
        system->addEventListener(Event::COMPLETE, *system, [&finished = *system] { finished.removeFromParent(true); });
    return system;
}

} // namespace scurrabel
