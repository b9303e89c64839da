#pragma once
// The state of the keyboard's modifier keys at this moment. The user-interface
// layer installs the query; without one, no key is down.

namespace vsm::win {

using TEtatToucheControle = bool (*)();
void InstallerEtatToucheControle(TEtatToucheControle AEtat);
// True while a Control key is held down.
bool ToucheControleEnfoncee();

} // namespace vsm::win
