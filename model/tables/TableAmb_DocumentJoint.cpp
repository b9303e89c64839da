#include "model/tables/TableAmb_DocumentJoint.h"

#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

void TXiDocumentJoint::GetNumerosDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const {
    TypeDocumentJoint cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexProfesseurLibelle->ChercherNumeros(cle, 1);
}

QString TXiDocumentJoint::GetRepertoireProfesseur(uint32_t ANumeroProfesseur) const {
    const uint32_t ident = FXiProfesseur->GetArticle(ANumeroProfesseur, 1)->Contenu.Ident;
    return QString::number(ident) + QLatin1Char('/');
}

} // namespace vsm
