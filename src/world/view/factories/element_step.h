#pragma once

namespace scurrabel {

class LevelElement;

/// A level element's share of one tick: its animation starts or ends, its clip advances, and it is destroyed when the
/// clip says so or it has left the stage.
void stepElement(LevelElement& element, double frameRate, double stageHeight);

} // namespace scurrabel
