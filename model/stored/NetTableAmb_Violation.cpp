#include "model/stored/NetTableAmb_Violation.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ContrainteMatiereClasse.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"

namespace vsm {

namespace {

constexpr char16_t cRessourceInvalide[] = u"Ressource invalide dans identité violation";

// The table of a resource kind that is translated; null for a group and for
// a kind beyond the rooms.
TXiClientServeur_* TableRessource(TBaseXi* ABase, TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return TableNetDansBase<TXiProfesseur>(ABase);
    case TypeGenreRessource::Classe:
        return TableNetDansBase<TXiClasse>(ABase);
    case TypeGenreRessource::PartieDivision:
        return TableNetDansBase<TXiPartieDeClasse>(ABase);
    case TypeGenreRessource::Salle:
        return TableNetDansBase<TXiSalle>(ABase);
    default:
        return nullptr;
    }
}

bool GenreConnu(TypeGenreRessource AGenre) { return uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle); }

} // namespace

bool ViolationAvecContrainteMatiere(TypeDiagnosticEDT ADiagnostic, TypeGenreRessource AGenre) {
    if (AGenre != TypeGenreRessource::Classe && AGenre != TypeGenreRessource::PartieDivision)
        return false;
    const uint8_t d = uint8_t(ADiagnostic);
    // The subject successions and incompatibilities, the subject maxima, the
    // weekly order and the imposed sequences.
    return (d >= 14 && d <= 19) || (d >= 21 && d <= 28) || d == 48 || d == 63 || d == 64;
}

void TNetViolation::ConvertirNetEnType(const TypeNetViolation& ASource, TypeViolation& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    TNetViolation_Base::ConvertirNetEnType(ASource, ADestination, AErreur, AGenre);
}

void TNetViolation::CompleterLecture(const TypeNetViolation& ASource, TypeViolation& ADestination,
                                     IPtr<IErreur>& AErreur, uint8_t) {
    const TypeNetIdentiteViolation& s = ASource.FNetIdentite;
    TypeIdentiteViolation& d = ADestination.FIdentite;
    d.FPremierJour = s.FPremierJour;
    d.FDernierJour = s.FDernierJour;
    d.FPlage = TypePlageViolation(s.FPlage);
    d.FDiagnostic = TypeDiagnosticEDT(s.FDiagnostic);
    d.FGenreRessource = s.FGenreRessource;
    d.FNumeroRessource = 0;
    d.FNumeroContrainteMatiere = 0;
    if (!GenreConnu(s.FGenreRessource))
        return;
    if (s.FGenreRessource == TypeGenreRessource::Groupe) {
        d.FNumeroRessource = s.FIdentRessource;
        if (s.FIdentRessource != 0)
            AjouterErreurLecture(*this, u"TNetViolation", QString::fromUtf16(cRessourceInvalide), AErreur);
    } else {
        d.FNumeroRessource = ConvertirIdentEnNumero(TableRessource(BaseXi(), s.FGenreRessource), s.FIdentRessource,
                                                    true, 0, false, AErreur, Xi());
    }
    if (ViolationAvecContrainteMatiere(d.FDiagnostic, d.FGenreRessource))
        d.FNumeroContrainteMatiere = ConvertirIdentEnNumero(TableNetDansBase<TXiContrainteMatiereClasse>(BaseXi()),
                                                            s.FIdentContrainteMatiere, true, 0, false, AErreur, Xi());
}

void TNetViolation::CompleterEcriture(const TypeViolation& ASource, TypeNetViolation& ADestination,
                                      IPtr<IErreur>& AErreur, uint8_t) {
    const TypeIdentiteViolation& s = ASource.FIdentite;
    TypeNetIdentiteViolation& d = ADestination.FNetIdentite;
    d.FGenreRessource = s.FGenreRessource;
    if (!GenreConnu(s.FGenreRessource))
        return;
    if (s.FGenreRessource == TypeGenreRessource::Groupe) {
        d.FIdentRessource = s.FNumeroRessource;
        if (s.FNumeroRessource != 0)
            AjouterErreurEcriture(*this, QString::fromUtf16(cRessourceInvalide), AErreur);
    } else {
        d.FIdentRessource = ConvertirNumeroEnIdent(TableRessource(BaseXi(), s.FGenreRessource), s.FNumeroRessource,
                                                   true, 0, false, AErreur, Xi());
    }
    d.FPremierJour = s.FPremierJour;
    d.FDernierJour = s.FDernierJour;
    d.FPlage = uint8_t(s.FPlage);
    d.FDiagnostic = uint8_t(s.FDiagnostic);
    if (ViolationAvecContrainteMatiere(s.FDiagnostic, s.FGenreRessource))
        d.FIdentContrainteMatiere = ConvertirNumeroEnIdent(TableNetDansBase<TXiContrainteMatiereClasse>(BaseXi()),
                                                           s.FNumeroContrainteMatiere, true, 0, false, AErreur, Xi());
}

} // namespace vsm
