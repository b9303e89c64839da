#include "exchange/gradesfile/ComparateurBasesAmb.h"

#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Responsable.h"

namespace vsm {

void TComparateurBasesAmb::DeclarerChampsAAfficher() {
    TComparateurBases::DeclarerChampsAAfficher();
    FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiMatiere), {QStringLiteral("Libelle")});
    FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiProfesseur),
                                                {QStringLiteral("Nom"), QStringLiteral("Prenom")});
    FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiResponsable),
                                                {QStringLiteral("Nom"), QStringLiteral("Prenoms")});
}

void TComparateurBasesAmb::DeclarerChampsNonCompares() {
    TComparateurBases::DeclarerChampsNonCompares();
    FDictionnaireChampsNonCompares.SetListeChamps(typeid(TXiAuthentifiant), {QStringLiteral("DateModifMDP")});
}

std::unique_ptr<TComparateurBases> TInstanciateurComparateurBasesAmb::Instancier(TBaseXi* ABaseXi1, TBaseXi* ABaseXi2) {
    return CreerComparateurBases<TComparateurBasesAmb>(ABaseXi1, ABaseXi2);
}

} // namespace vsm
