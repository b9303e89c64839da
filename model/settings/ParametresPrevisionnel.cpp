#include "model/settings/ParametresPrevisionnel.h"

namespace vsm {

namespace {
const QString NomCalculParClasse = QStringLiteral("CALCLASSE");
const QString NomColsMasquees = QStringLiteral("COLSMASQ");
const QString NomDateRecuperation = QStringLiteral("DATERECUP");
} // namespace

void TParametresPrevisionnel::Initialiser() {
    FPreferencesPrev = TypePreferencesPrev();
    FAffecterServicesSansDiscipline = false;
    FTenirCompteIndisposRepartition = true;
    FTotalDGH = 0;
    FTotalHS = 0;
    FNombreElevesParClasseParDefaut = 30;
    FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::SetPreferencesPrev(const TypePreferencesPrev& AValeur) {
    TGroupeModifie groupe;
    groupe.Booleen(NomCalculParClasse, FPreferencesPrev.CalculParClassePrev, AValeur.CalculParClassePrev);
    groupe.Cardinal(NomColsMasquees, FPreferencesPrev.ColsMasquees, AValeur.ColsMasquees);
    groupe.DateTime(NomDateRecuperation, FPreferencesPrev.DateRecuperation, AValeur.DateRecuperation);
    if (groupe.Vide())
        return;
    SauvegarderAvantModification();
    FPreferencesPrev = AValeur;
    JournaliserGroupe(cIndexPreferencesPrev, groupe);
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(bool AValeur) {
    ChangerBooleen(FAffecterServicesSansDiscipline, AValeur, cIndexAffecterServicesSansDiscipline);
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(bool AValeur) {
    ChangerBooleen(FTenirCompteIndisposRepartition, AValeur, cIndexTenirCompteIndisposRepartition);
}

void TParametresPrevisionnel::SetTotalDGH(TypeDuree AValeur) { ChangerReal(FTotalDGH, AValeur.FValeur, cIndexTotalDGH); }

void TParametresPrevisionnel::SetTotalHS(TypeDuree AValeur) { ChangerReal(FTotalHS, AValeur.FValeur, cIndexTotalHS); }

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
    ChangerCardinal(FNombreElevesParClasseParDefaut, AValeur, cIndexNombreElevesParClasseParDefaut);
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
    ChangerCardinal(FNombreElevesParGroupeParDefaut, AValeur, cIndexNombreElevesParGroupeParDefaut);
}

void TParametresPrevisionnel::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexPreferencesPrev: {
        TypePreferencesPrev p = FPreferencesPrev;
        AParametres.TryGetBoolean(NomCalculParClasse, p.CalculParClassePrev);
        uint32_t cols = 0;
        if (AParametres.TryGetCardinal(NomColsMasquees, cols))
            p.ColsMasquees = TypeOptionsColService(cols & cMasqueOptionsColService);
        AParametres.TryGetDateTime(NomDateRecuperation, p.DateRecuperation);
        SetPreferencesPrev(p);
        break;
    }
    case cIndexAffecterServicesSansDiscipline:
        SetAffecterServicesSansDiscipline(AParametres.GetBoolean(sansNom));
        break;
    case cIndexTenirCompteIndisposRepartition:
        SetTenirCompteIndisposRepartition(AParametres.GetBoolean(sansNom));
        break;
    case cIndexTotalDGH:
        SetTotalDGH(TypeDuree(AParametres.GetReal(sansNom)));
        break;
    case cIndexTotalHS:
        SetTotalHS(TypeDuree(AParametres.GetReal(sansNom)));
        break;
    case cIndexNombreElevesParClasseParDefaut:
        SetNombreElevesParClasseParDefaut(AParametres.GetCardinal(sansNom));
        break;
    case cIndexNombreElevesParGroupeParDefaut:
        SetNombreElevesParGroupeParDefaut(AParametres.GetCardinal(sansNom));
        break;
    default:
        break;
    }
}

} // namespace vsm
