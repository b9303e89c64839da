#include "services/structure/TraitementsAmb_Classe.h"

#include "model/tables/TableAmb_Classe.h"
#include "services/facades/TraitementsAmb.h"
#include "services/structure/IServiceClasse.h"
#include "services/structure/IServiceRelationPeriodeNotationClasse.h"

namespace vsm::TraitementsAmb_Classe {

using namespace vsm::traitements;

uint32_t Creer(const QString& ANom) {
    uint32_t numero = 0;
    if (!Simple<IServiceClasse>("Creer", [&](IServiceClasse& s) { s.Creer(ANom, false, numero); }))
        return 0;
    return numero;
}

bool CreerEtAcceder(const QString& ANom) {
    return Creation<IServiceClasse, TXiClasse>(
        "Creer", [&](IServiceClasse& s, uint32_t& ANumeroCree) { s.Creer(ANom, false, ANumeroCree); });
}

bool SupprimerTableau(const std::vector<uint32_t>& ATableauClasses) {
    return Tableau<IServiceClasse>(
        "SupprimerTableau", ATableauClasses,
        [](IServiceClasse& s, const TNumeros& n, TypeOptionOperationTableau o) { return s.SupprimerTableau(n, o); });
}

bool ModifierDateConseilClasse(uint32_t ANumeroClasse, double ADateConseil, uint32_t ANumeroPeriodeNotation,
                               bool ADateClotureVS) {
    return Simple<IServiceRelationPeriodeNotationClasse>(
        "ModifierDateConseilClasse", [&](IServiceRelationPeriodeNotationClasse& s) {
            s.ModifierDateConseilClasse(ANumeroClasse, ADateConseil, ANumeroPeriodeNotation, ADateClotureVS);
        });
}

} // namespace vsm::TraitementsAmb_Classe
