#include "model/stored/NetTableAmb_ModificationRessource.h"

#include "model/tables/TableAmb_ModificationRessource.h"

namespace vsm {

namespace {

constexpr const char16_t* RessourceInexistante = u"Ressource inexistante";

bool GenreAdmis(TypeGenreRessourceEx AGenre) { return uint8_t(AGenre) <= uint8_t(MatiereEx); }

uint32_t NumeroRessource(const TNetXi& ANet, const char16_t* AClasse, TypeGenreRessourceEx AGenre, uint32_t AIdent,
                         IPtr<IErreur>& AErreur) {
    return ConvertirParGenreAdmis(ANet, AClasse, true, &TypeInfoGenreRessourceEx, uint32_t(AGenre), GenreAdmis(AGenre),
                                  RessourceInexistante, AIdent, AErreur);
}

} // namespace

void TNetModificationRessource::CompleterLecture(const TypeNetModificationRessource& ASource,
                                                 TypeModificationRessource& ADestination, IPtr<IErreur>& AErreur,
                                                 uint8_t) {
    ADestination.NumeroRessource =
        NumeroRessource(*this, u"TNetModificationRessource", ASource.GenreRessourceEx, ASource.IdentRessource, AErreur);
}

void TNetModificationRessource::CompleterEcriture(const TypeModificationRessource& ASource,
                                                  TypeNetModificationRessource& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    ADestination.IdentRessource = ConvertirParGenreAdmis(
        *this, u"TNetModificationRessource", false, &TypeInfoGenreRessourceEx, uint32_t(ASource.GenreRessourceEx),
        GenreAdmis(ASource.GenreRessourceEx), RessourceInexistante, ASource.NumeroRessource, AErreur);
}

void TNetModificationRessourceTEVAvantAmberon::CompleterLecture(
    const TypeNetModificationRessourceTEVAvantAmberon& ASource, TypeModificationRessource& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.GenreRessourceEx =
        ASource.GenreRessource <= uint8_t(ResponsableEx) ? TypeGenreRessourceEx(ASource.GenreRessource) : InvalideEx;
    ADestination.NumeroRessource = NumeroRessource(*this, u"TNetModificationRessourceTEVAvantAmberon",
                                                   ADestination.GenreRessourceEx, ASource.IdentRessource, AErreur);
}

} // namespace vsm
