#include "model/tables/TableAmb_SessionRencontre.h"

#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

void TXiSessionRencontre::InitialiserArticleVide(TypeSessionRencontre& AArticle) {
    TXiSessionRencontre_Base::InitialiserArticleVide(AArticle);
    TDateTime jour = Date();
    if (FParametresAnnee) {
        jour = std::min(jour, std::trunc(FParametresAnnee->DerniereDate()));
        jour = std::max(jour, std::trunc(FParametresAnnee->PremiereDate()));
    }
    AArticle.Jour = jour;
    AArticle.DebutSession = 1020;
    AArticle.Duree = 120;
    AArticle.DureeRencontreParDefaut = 5;
    AArticle.NumeroPeriodeCalendrier = FXiPeriodeCalendrier ? FXiPeriodeCalendrier->NumeroAnneeComplete() : 0;
    AArticle.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
    AArticle.ChoixClasseRencontre = GCCR_SelonContexte;
}

TCardinalDynArray TXiSessionRencontre_Base::ListerParPeriodeCalendrier(uint32_t APeriode) {
    TypeSessionRencontre cle;
    cle.NumeroPeriodeCalendrier = APeriode;
    return FIndexNumeroPeriodeCalendrier->ChercherNumeros(cle, 1);
}

TDateTime TXiSessionRencontre_Base::GetJour(uint32_t ASession) const {
    TypeSessionRencontre s;
    LireArticle(ASession, s);
    return s.Jour;
}

QString TXiSessionRencontre_Base::GetLibelle(uint32_t ASession) const {
    TypeSessionRencontre s;
    LireArticle(ASession, s);
    return s.Libelle;
}

TypeEnsembleCardinal TXiSessionRencontre_Base::SessionsHorsPeriode(TDateTime ADebut, TDateTime AFin) {
    const double debut = std::trunc(ADebut);
    const double fin = std::trunc(AFin);
    TypeEnsembleCardinal r;
    const TCardinalDynArray numeros = FIndexJour->Numeros();
    for (const uint32_t n : numeros) {
        const TypeSessionRencontre* s = Contenu(n);
        const double jour = std::trunc(s->Jour);
        if (jour < debut || jour > fin)
            r.Add(n);
    }
    return r;
}

} // namespace vsm
