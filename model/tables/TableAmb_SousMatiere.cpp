#include "model/tables/TableAmb_SousMatiere.h"

namespace vsm {

uint32_t TXiSousMatiere::ChercherSousMatiere(uint32_t ANumeroMatiereMere, const QString& ALibelle) {
    TypeSousMatiere cle;
    cle.NumeroMatiereMere = ANumeroMatiereMere;
    cle.Libelle = ALibelle;
    return IndexNumeroMatiereMereLibelle()->ChercherPremier(cle);
}

uint32_t TXiSousMatiere::ChercherSousMatiereParLibelle(uint32_t ANumeroMatiereMere, const QString& ALibelle,
                                                       bool ASansCasseNiAccents) {
    if (!ASansCasseNiAccents)
        return ChercherSousMatiere(ANumeroMatiereMere, ALibelle);
    TypeSousMatiere cle;
    cle.NumeroMatiereMere = ANumeroMatiereMere;
    return ChercherParLibelleTolerant(IndexNumeroMatiereMereLibelle(), ALibelle, &cle);
}

void TXiSousMatiere::GetNumerosSousMatieresDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
    TypeSousMatiere cle;
    cle.NumeroMatiereMere = ANumeroMatiere;
    ANumeros = IndexNumeroMatiereMereLibelle()->ChercherNumeros(cle, 1);
}

void TXiSousMatiere::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeSousMatiere* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

} // namespace vsm
