#include "model/stored/NetTableAmb_VisaCahierDeTexte.h"

#include "model/tables/TableAmb_VisaCahierDeTexte.h"

namespace vsm {

namespace {

// The signer's number (ALecture) or ident: none for the administration, the
// inspector's or the staff member's (required), an error for any other kind.
uint32_t ConvertirIndividu(const TNetXi& ANet, bool ALecture, TypeGenreIndividu AGenre, uint32_t AValeur,
                           IPtr<IErreur>& AErreur) {
    if (AGenre == tGI_Administratif)
        return 0;
    return ConvertirParGenreAdmis(ANet, u"TNetVisaCahierDeTexte", ALecture, &TypeInfoTypeGenreIndividu,
                                  uint32_t(AGenre), AGenre == tGI_Inspecteur || AGenre == tGI_Personnel,
                                  u"Individu inexistant", AValeur, AErreur);
}

} // namespace

void TNetVisaCahierDeTexte::CompleterLecture(const TypeNetVisaCahierDeTexte& ASource,
                                             TypeVisaCahierDeTexte& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroIndividu = ConvertirIndividu(*this, true, ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetVisaCahierDeTexte::CompleterEcriture(const TypeVisaCahierDeTexte& ASource,
                                              TypeNetVisaCahierDeTexte& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu =
        ConvertirIndividu(*this, false, ASource.GenreIndividu, ASource.NumeroIndividu, AErreur);
}

} // namespace vsm
