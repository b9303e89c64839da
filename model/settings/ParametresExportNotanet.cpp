#include "model/settings/ParametresExportNotanet.h"

namespace vsm {

void TParametresExportNotanet::SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur) {
    if (AValeur >= cNbOptionsExportMMNonCalculees || AValeur == FOptionExportMMNonCalculees)
        return;
    SauvegarderAvantModification();
    FOptionExportMMNonCalculees = AValeur;
    JournaliserValeur(cIndexOptionExportMMNonCalculees, CreerParametreCardinal(AValeur));
}

void TParametresExportNotanet::SetOptionExportMMFacultative(bool AValeur) {
    ChangerBooleen(FOptionExportMMFacultative, AValeur, cIndexOptionExportMMFacultative);
}

void TParametresExportNotanet::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
    case cIndexOptionExportMMNonCalculees: {
        const uint32_t option = AParametres.GetCardinal(QString());
        if (option < uint32_t(cNbOptionsExportMMNonCalculees))
            SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees(option));
        break;
    }
    case cIndexOptionExportMMFacultative:
        SetOptionExportMMFacultative(AParametres.GetBoolean(QString()));
        break;
    default:
        break;
    }
}

} // namespace vsm
