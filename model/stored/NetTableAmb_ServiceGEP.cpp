#include "model/stored/NetTableAmb_ServiceGEP.h"

#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_GroupeGEP.h"

namespace vsm {

namespace {

TXiClientServeur_* TableGroupe(TBaseXi* ABase, TypeGenreGroupeServiceGEP AGenre) {
    return AGenre == EstUnGroupeGEP ? TableNetDansBase<TXiGroupeGEP>(ABase) : TableNetDansBase<TXiDivisionGEP>(ABase);
}

template <class TNet>
void LireGroupe(const TNetXi& ANet, const TNet& ASource, TypeServiceGEP& ADestination, IPtr<IErreur>& AErreur) {
    ADestination.GenreGroupe = TypeGenreGroupeServiceGEP(uint8_t(ASource.TypeGroupe));
    ADestination.NumeroGroupe = ConvertirIdentEnNumero(TableGroupe(ANet.BaseXi(), ADestination.GenreGroupe),
                                                       ASource.IdentGroupe, true, 0, false, AErreur, ANet.Xi());
}

} // namespace

void TNetServiceGEP::CompleterLecture(const TypeNetServiceGEP& ASource, TypeServiceGEP& ADestination,
                                      IPtr<IErreur>& AErreur, uint8_t) {
    LireGroupe(*this, ASource, ADestination, AErreur);
}

void TNetServiceGEP::CompleterEcriture(const TypeServiceGEP& ASource, TypeNetServiceGEP& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.TypeGroupe = ASource.GenreGroupe == EstUnGroupeGEP;
    ADestination.IdentGroupe = ConvertirNumeroEnIdent(TableGroupe(BaseXi(), ASource.GenreGroupe), ASource.NumeroGroupe,
                                                      true, 0, false, AErreur, Xi());
}

void TNetServiceGEPTEVAvantAmberon::CompleterLecture(const TypeNetServiceGEPTEVAvantAmberon& ASource,
                                                     TypeServiceGEP& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireGroupe(*this, ASource, ADestination, AErreur);
}

} // namespace vsm
