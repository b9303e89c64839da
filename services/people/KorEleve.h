#pragma once
// What screens, printouts, imports and the guardian logic read about
// students: a student found by identity, name or identifier, the tests and
// splits of a multi-student edit, and the display texts of a student.
//
// Everything works on the current base. The procedures named for the current
// student read the student under the table's cursor (0: none); their twins
// that take a number put the cursor back where it was, also on failure. The
// searches leave the cursor where they put it.
// Main thread only.

#include "core/containers/DynArray.h"
#include "model/queries/RequetesVisu_IndividuMessage.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/decl/OrientationsEleves.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/TraitementsAmb_Outils.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace vsm {

class TBaseXiAmb;

// The lookups on students, used without an instance.
class TEleve {
public:
    // The first student, in the order of (name, first name, birth date), at
    // or after AEleve's key whose name and first name equal AEleve's exactly
    // (case and accents included) and whose birth date is AEleve's; 0 when none.
    static uint32_t GetArticleNumero(TBaseXiAmb& ABase, const TypeEleve& AEleve);
    static uint32_t GetArticleNumero(const TypeEleve& AEleve);
    // Not empty once blanks and control characters are trimmed from both ends.
    static bool IneValid(const QString& AIne);
    // The students of the array, in array order, who take the regional
    // language option; a number of no student raises EExceptionArticleInexistant.
    static TCardinalDynArray ListeDesElevesDuTableauAvecOptionLangueRegionale(std::span<const uint32_t> AEleves);
    // Name, a blank, first name; a number of no student raises EExceptionArticleInexistant.
    static QString StrNomEtPrenom(uint32_t ANumero);
    // "O" with the regional language option, else "N".
    static QString StrOptionLangueRegionaleActive(uint32_t ANumero);
};

namespace KorEleve {

// --- Searches and positioning
bool AccederParIdent(uint32_t AIdent);
// True when a student has exactly that national identifier.
bool AccederParNumeroNational(const QString& ANumeroNational);
// The first such student in the identifier's order; 0 when none. The cursor does not move.
uint32_t NumeroDeNumeroNational(const QString& ANumeroNational);
// The first student at or after ANom in the order of names, or the last one;
// True when he is a real student (Ident above 1).
bool AccederParNomApproche(const QString& ANom);
// Among the extracted students first: the first at or after ANom, else the
// first student not extracted, else the last entry; True on a student.
bool AccederParNomApprocheParmiExtraits(const QString& ANom);

// --- Counts and walks (the callback's non-zero answer stops the walk and is
// returned; the cursor is put back)
using TRappelParcoursEleve = int32_t (*)(TBaseXiAmb* ABase, void* AData);
uint32_t NombreEleves();
uint32_t NombreTotalEleves();
uint32_t NombreElevesExtraits();
int32_t ParcourirElevesExtraits(TRappelParcoursEleve ARappel, void* AData);
int32_t ParcourirEleves(TRappelParcoursEleve ARappel, void* AData);
// 0 for number 0 or a missing student.
TDateTime DateSortieEtablissement(uint32_t ANumero);

// --- Tests over a selection: every student has the same value (True for
// none or one); numbers of no student count as a student with empty fields.
bool MemeRegime(std::span<const uint32_t> AEleves);
bool MemeMEF(std::span<const uint32_t> AEleves);
bool MemeDernierEtablissement(std::span<const uint32_t> AEleves);
bool MemeStatut(std::span<const uint32_t> AEleves);
bool MemeSexe(std::span<const uint32_t> AEleves);
bool MemeRedoublant(std::span<const uint32_t> AEleves);
bool MemeAdhesionTransport(std::span<const uint32_t> AEleves);
bool MemePaysNationalite(std::span<const uint32_t> AEleves);
bool MemeVilleNaissance(std::span<const uint32_t> AEleves);
bool MemePaysNaissance(std::span<const uint32_t> AEleves);
bool MemeDateEntree(std::span<const uint32_t> AEleves);
bool MemeDateSortie(std::span<const uint32_t> AEleves);

// --- Splits by a certificate: AOui the students whose field is TE_Oui, ANon
// those with TE_Non, in array order; unknown values and missing students go
// in neither.
void RepartirSelonASSR1(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon);
void RepartirSelonASSR2(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon);
void RepartirSelonPSC1(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon);
void RepartirSelonAPER(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon);
void RepartirSelonAPS(std::span<const uint32_t> AEleves, TCardinalDynArray& AOui, TCardinalDynArray& ANon);

// --- Display texts (empty for a number of no student)
QString NomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AMode);
QString NomPrenomEleveCourant();
QString NomPrenomFormate(uint32_t ANumero);
QString PremierPrenomFormateEleveCourant();
// The classes met over the period, in the order of class names, joined with ", ".
QString NomsClassesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);
QString NomsClassesEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin);
QString NomClasseEleveCourantALaDate(TDateTime ADate);
// The class whose membership over the period ends last.
QString NomClasseEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);
QString NomClasseEleve(uint32_t ANumero, TDateTime ADateDebut, TDateTime ADateFin);
QString LibelleMEFEleveCourant();
QString LibelleMEFEleve(uint32_t ANumero);
QString NomDernierEtablissementEleveCourant(bool AAvecRNE, bool AAvecVille);
QString NomDernierEtablissementEleve(uint32_t ANumero, bool AAvecRNE, bool AAvecVille);
QString LibelleNiveauASSR(TypeNiveauASSR ANiveau);
QString NumeroNationalEleveCourant();
QString NumeroNationalEleve(uint32_t ANumero);
// The short date form; empty without a birth date.
QString DateNaissanceEleveCourant();
QString DateNaissanceEleve(uint32_t ANumero);
// The scrambled logins and the password for display; empty ones for a
// number of no student.
TypeLoginChiffre LoginEleveCourant();
TypeLoginChiffre LoginEleve(uint32_t ANumero);
TypeLoginChiffre LoginENTEleveCourant();
TypeLoginChiffre LoginENTEleve(uint32_t ANumero);
TypeMotDePasseChiffre MotDePasseEleveCourant();
TypeMotDePasseChiffre MotDePasseEleve(uint32_t ANumero);
bool MotDePasseMasqueEleveCourant();
// The first word, the second word and the rest of a text split at blanks.
void DecouperEnTroisMots(const QString& ATexte, QString& AMot1, QString& AMot2, QString& AReste);

} // namespace KorEleve

namespace KorOrientationEleve {

QString LibelleOrigineSaisie(TypeOrigineSaisieOrientation AOrigine);
// The caption rank of an orientation column: 1 → 4, 2 → 1, 3 → 2, 4 → 3, else 0.
uint32_t RangDeGenre(uint32_t AGenre);
// "9h05", "10h00"; under an hour "45min".
QString HeureEnChaine(TDateTime AHeure);

} // namespace KorOrientationEleve

} // namespace vsm
