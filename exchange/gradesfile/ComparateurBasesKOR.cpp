#include "exchange/gradesfile/ComparateurBasesKOR.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Service.h"

namespace vsm {

void TComparateurBasesKOR::DeclarerChampsAAfficher() {
    TComparateurBasesAmb::DeclarerChampsAAfficher();
    FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiClasse), {QStringLiteral("Nom")});
    FDictionnaireChampsAAfficher.SetListeChamps(
        typeid(TXiDevoir), {QStringLiteral("NumeroService"), QStringLiteral("DateDevoir"),
                            QStringLiteral("Coefficient"), QStringLiteral("Moyenne"), QStringLiteral("EcartSup"),
                            QStringLiteral("EcartInf"), QStringLiteral("DateCreation")});
    FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiEleve), {QStringLiteral("Nom"), QStringLiteral("Prenom")});
    FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiService),
                                                {QStringLiteral("NumeroMatiere"), QStringLiteral("NumeroProfesseur"),
                                                 QStringLiteral("NumeroClasse"), QStringLiteral("NumeroGroupe"),
                                                 QStringLiteral("GenreService")});
}

void TComparateurBasesKOR::DeclarerChampsNonCompares() {
    TComparateurBasesAmb::DeclarerChampsNonCompares();
    FDictionnaireChampsNonCompares.SetListeChamps(
        typeid(TXiDevoir), {QStringLiteral("EstExtraitListe"), QStringLiteral("EstExtraitPeriode")});
}

std::unique_ptr<TComparateurBases> TInstanciateurComparateurBasesKor::Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) {
    return CreerComparateurBases<TComparateurBasesKOR>(ABaseXi1, ABaseXi2);
}

} // namespace vsm
