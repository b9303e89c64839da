#include "model/settings/ParametresDEP.h"

namespace vsm {

namespace {
const QString NomDemiJournee = QStringLiteral("DJ");
const QString NomJour = QStringLiteral("JO");
const QString NomAjout = QStringLiteral("OA");
} // namespace

TParametresDEP::TParametresDEP() { Initialiser(); }

TParametresDEP::~TParametresDEP() = default;

void TParametresDEP::Initialiser() {
    FSeuilDEP = 2.0 / 24;
    FJoursFermeture.Assigner(TArrayDemiJourOfTDateTime(false));
    FNbDemiJourneesOuvrees = 0;
}

void TParametresDEP::SetSeuilDEP(TypeDuree AValeur) { ChangerReal(FSeuilDEP, AValeur.FValeur, cIndexSeuilDEP); }

void TParametresDEP::SetNbDemiJourneesOuvrees(int32_t AValeur) {
    ChangerInteger(FNbDemiJourneesOuvrees, AValeur, cIndexNbDemiJourneesOuvrees);
}

void TParametresDEP::SetJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) {
    if (ADemiJournee > ApresMidi)
        return;
    SauvegarderAvantModification();
    FJoursFermeture.ModifierDate(ADemiJournee, AOnAjoute, AJour);
    if (!SansJournalisation())
        JournaliserModification(cIndexJoursFermeture,
                                {CreerParametreCardinal(ADemiJournee, NomDemiJournee),
                                 CreerParametreDateTime(AJour, NomJour), CreerParametreBooleen(AOnAjoute, NomAjout)});
}

void TParametresDEP::AffecterJoursFermeture(const TArrayDemiJourOfTDateTime& AValeur) {
    FJoursFermeture.Assigner(AValeur);
}

void TParametresDEP::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexSeuilDEP:
        SetSeuilDEP(TypeDuree(AParametres.GetReal(QString())));
        break;
    case cIndexJoursFermeture: {
        const uint32_t demiJournee = AParametres.GetCardinal(NomDemiJournee);
        if (demiJournee <= ApresMidi)
            SetJourFermeture(TypeDemiJournee(demiJournee), AParametres.GetDateTime(NomJour),
                             AParametres.GetBoolean(NomAjout));
        break;
    }
    case cIndexNbDemiJourneesOuvrees:
        SetNbDemiJourneesOuvrees(AParametres.GetInteger(QString()));
        break;
    default:
        break;
    }
}

} // namespace vsm
