#include "model/tables/TableCP_SMSType.h"

namespace vsm {

uint32_t TXiSMSTypeCP::ChercherParGenreEtLibelle(const TypeSMSTypeCP& ASMS) const {
    return FIndexGenreLibelle->ChercherPremier(ASMS);
}

void TXiSMSTypeCP::GetNumerosParValeursGenreEtCategorie(int32_t AGenre, int32_t ACategorie,
                                                        TCardinalDynArray& ANumeros) const {
    TypeSMSTypeCP cle;
    cle._GenreDestinataire = AGenre;
    cle._Categorie = ACategorie;
    ANumeros = FIndexGenreCategorieLibelle->ChercherNumeros(cle, 2);
}

void TXiSMSTypeCP::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeSMSTypeCP* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

} // namespace vsm
