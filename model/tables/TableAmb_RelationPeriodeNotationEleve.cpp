#include "model/tables/TableAmb_RelationPeriodeNotationEleve.h"

namespace vsm {

uint32_t TXiRelationPeriodeNotationEleve::GetNumeroParElevePeriode(uint32_t ANumeroEleve,
                                                                   uint32_t ANumeroPeriodeNotation) {
    TypeRelationPeriodeNotationEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexNumeroEleveNumeroPeriodeNotation->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationPeriodeNotationEleve::GetNumerosParNumeroEleve(uint32_t ANumeroEleve) {
    TypeRelationPeriodeNotationEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleveNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationPeriodeNotationEleve::GetNumerosParNumeroMention(uint32_t ANumeroMention) {
    TypeRelationPeriodeNotationEleve cle;
    cle.NumeroMention = ANumeroMention;
    return FIndexNumeroMention->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationPeriodeNotationEleve::GetNumerosParNumeroPeriodeNotation(uint32_t ANumeroPeriodeNotation) {
    TypeRelationPeriodeNotationEleve cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexNumeroPeriodeNotation->ChercherNumeros(cle);
}

QString TXiRelationPeriodeNotationEleve::GetLibelleMention(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) {
    const uint32_t n = GetNumeroParElevePeriode(ANumeroEleve, ANumeroPeriodeNotation);
    return n ? FXiMention->GetLibelle(Contenu(n)->NumeroMention) : QString();
}

} // namespace vsm
