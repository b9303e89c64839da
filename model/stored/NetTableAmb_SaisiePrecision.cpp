#include "model/stored/NetTableAmb_SaisiePrecision.h"

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_SaisiePrecision.h"

namespace vsm {

namespace {

template <class TNet>
void LireReferences(const TNetXi& ANet, const TNet& ASource, TypeSaisiePrecision& ADestination,
                    IPtr<IErreur>& AErreur) {
    TBaseXi* base = ANet.BaseXi();
    ADestination.NumeroPartitionImposee = ConvertirIdentEnNumero(
        TableNetDansBase<TXiPartition>(base), ASource.IdentPartitionImposee, false, 0, false, AErreur, ANet.Xi());
    ADestination.NumeroMatierePrecisee = ConvertirIdentEnNumero(
        TableNetDansBase<TXiMatiere>(base), ASource.IdentMatierePrecisee, true, 0, false, AErreur, ANet.Xi());
    ADestination.NumeroAlternancePrecisee = ConvertirIdentEnNumero(
        TableNetDansBase<TXiAlternance>(base), ASource.IdentAlternancePrecisee, true, 0, false, AErreur, ANet.Xi());
    ADestination.NumeroPonderationPrecisee = ConvertirIdentEnNumero(
        TableNetDansBase<TXiPonderation>(base), ASource.IdentPonderationPrecisee, true, 0, false, AErreur, ANet.Xi());
}

// The ident of the article, 0 for none.
uint32_t IdentSimple(TXiClientServeur_* ATable, uint32_t ANumero) {
    return ATable && ANumero != 0 && ATable->ExisteArticle(ANumero) ? ATable->IdentDeNumero(ANumero) : 0;
}

} // namespace

void TNetSaisiePrecision::CompleterLecture(const TypeNetSaisiePrecision& ASource, TypeSaisiePrecision& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    LireReferences(*this, ASource, ADestination, AErreur);
}

void TNetSaisiePrecision::CompleterEcriture(const TypeSaisiePrecision& ASource, TypeNetSaisiePrecision& ADestination,
                                            IPtr<IErreur>&, uint8_t) {
    TBaseXi* base = BaseXi();
    ADestination.IdentPartitionImposee =
        IdentSimple(TableNetDansBase<TXiPartition>(base), ASource.NumeroPartitionImposee);
    ADestination.IdentMatierePrecisee = IdentSimple(TableNetDansBase<TXiMatiere>(base), ASource.NumeroMatierePrecisee);
    ADestination.IdentAlternancePrecisee =
        IdentSimple(TableNetDansBase<TXiAlternance>(base), ASource.NumeroAlternancePrecisee);
    ADestination.IdentPonderationPrecisee =
        IdentSimple(TableNetDansBase<TXiPonderation>(base), ASource.NumeroPonderationPrecisee);
}

void TNetSaisiePrecisionTEVAvantAmberon::CompleterLecture(const TypeNetSaisiePrecisionTEVAvantAmberon& ASource,
                                                          TypeSaisiePrecision& ADestination, IPtr<IErreur>& AErreur,
                                                          uint8_t) {
    LireReferences(*this, ASource, ADestination, AErreur);
}

} // namespace vsm
