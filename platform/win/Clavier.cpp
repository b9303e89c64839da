#include "platform/win/Clavier.h"

#include <atomic>

namespace vsm::win {

namespace {
std::atomic<TEtatToucheControle>& EtatInstalle() {
    static std::atomic<TEtatToucheControle> etat{nullptr};
    return etat;
}
} // namespace

void InstallerEtatToucheControle(TEtatToucheControle AEtat) { EtatInstalle().store(AEtat); }

bool ToucheControleEnfoncee() {
    const TEtatToucheControle etat = EtatInstalle().load();
    return etat && etat();
}

} // namespace vsm::win
