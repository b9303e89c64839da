#include "model/stored/NetTableAmb_RelationPeriodeNotationClasse.h"

#include "store/xi/ExceptionsNet.h"

namespace vsm {

void TNetRelationPeriodeNotationClasseKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationPeriodeNotationClasseKORAvant12_0_0&, TypeRelationPeriodeNotationClasse& ADestination,
    IPtr<IErreur>&, uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression || ADestination.NumeroClasse != 0)
        return;
    throw EExceptionDeserialisationArticle(IPtr<IResultat>(
        Creer<TErreur>(QString::fromUtf16(NetRelationPeriodeClasse_ClasseInvalide))->InterfaceResultat()));
}

} // namespace vsm
