#include "core/application/ApplicationDBOrvandel.h"

#include "core/meta/Resultat.h"

namespace vsm {

TListeNotifications<void(IErreur*)>& SurErreurServiceVerification() {
    static TListeNotifications<void(IErreur*)> evenement;
    return evenement;
}

TApplicationDBOrvandel::TApplicationDBOrvandel() {
    SurErreurServiceVerification().Abonner(
        TEvenement<void(IErreur*)>(this, &TApplicationDBOrvandel::RecevoirErreurService));
}

TApplicationDBOrvandel::~TApplicationDBOrvandel() {
    SurErreurServiceVerification().Desabonner(
        TEvenement<void(IErreur*)>(this, &TApplicationDBOrvandel::RecevoirErreurService));
}

void TApplicationDBOrvandel::SurErreurService(IErreur*) {}

// Reaches the most derived level's handler.
void TApplicationDBOrvandel::RecevoirErreurService(IErreur* AErreur) { SurErreurService(AErreur); }

} // namespace vsm
