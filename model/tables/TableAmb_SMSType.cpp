#include "model/tables/TableAmb_SMSType.h"

namespace vsm {

void TXiSMSType::GetNumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                                               TCardinalDynArray& ANumeros) const {
    GetNumerosParValeursGenreEtCategorie(int32_t(GenreIndividuMessageVersCardinal(AGenre)),
                                         int32_t(CategorieMessageVersCardinal(ACategorie)), ANumeros);
}

void TXiSMSType::GetNumerosParGenreEtLibelle(TypeGenreIndividuMessage AGenre, const QString& ALibelle,
                                             TCardinalDynArray& ANumeros) const {
    TypeSMSTypeCP cle;
    cle._GenreDestinataire = int32_t(GenreIndividuMessageVersCardinal(AGenre));
    cle.Libelle = ALibelle;
    ANumeros = FIndexGenreLibelle->ChercherNumeros(cle);
}

TypeCategorieMessage TXiSMSType::GetCategorie(const TypeSMSTypeCP& ASMS) {
    return CategorieMessageDeValeur(ASMS._Categorie);
}

TypeCategorieMessage TXiSMSType::GetCategorieDeNumero(uint32_t ANumero) const {
    return CategorieMessageDeValeur(GetValeurCategorie(ANumero));
}

TypeGenreIndividuMessage TXiSMSType::GetGenreDestinataire(const TypeSMSTypeCP& ASMS) {
    return GenreIndividuMessageDeValeur(ASMS._GenreDestinataire);
}

TypeGenreIndividuMessage TXiSMSType::GetGenreDestinataireDeNumero(uint32_t ANumero) const {
    return GenreIndividuMessageDeValeur(GetValeurGenreDestinataire(ANumero));
}

} // namespace vsm
