#include "model/stored/NetTableAmb_PrefsOptim.h"

namespace vsm {

namespace {

constexpr char16_t cGenreNonGere[] = u"Préférences optimisation: genre ressource pas geree";

// A kind of no resource table gets the error once, from the translation.
bool SignalerGenre(TypeGenreRessource AGenre) {
    return AGenre != TypeGenreRessource::Professeur && AGenre != TypeGenreRessource::Classe &&
           uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle);
}

} // namespace

void TNetPrefsOptim::CompleterLecture(const TypeNetPrefsOptim& ASource, TypePrefsOptim& ADestination,
                                      IPtr<IErreur>& AErreur, uint8_t) {
    if (SignalerGenre(ASource.GenreRessource))
        AjouterErreurLecture(*this, u"TNetPrefsOptim", QString::fromUtf16(cGenreNonGere), AErreur);
    ADestination.NumeroRessource =
        ConvertirParGenreAdmis(*this, u"TNetPrefsOptim", true, &TypeInfoTypeGenreRessource,
                               uint32_t(ASource.GenreRessource), true, cGenreNonGere, ASource.IdentRessource, AErreur);
}

void TNetPrefsOptim::CompleterEcriture(const TypePrefsOptim& ASource, TypeNetPrefsOptim& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    if (SignalerGenre(ASource.GenreRessource))
        AjouterErreurEcriture(*this, QString::fromUtf16(cGenreNonGere), AErreur);
    ADestination.IdentRessource =
        ConvertirParGenreAdmis(*this, u"TNetPrefsOptim", false, &TypeInfoTypeGenreRessource,
                               uint32_t(ASource.GenreRessource), true, cGenreNonGere, ASource.NumeroRessource, AErreur);
}

} // namespace vsm
