#pragma once
// A course's place in the week grid: its slot, its length in slots, its week
// pattern (A, B, both, fortnight) and the weeks of the year it applies to.
// Also the week frequencies of alternating courses, the course statuses and
// the lists of record numbers with their weeks.

#include "core/calendar/Domaine.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

enum class TypeGenrePeriode : uint8_t { SemaineA = 0, SemaineB = 1, SemaineAB = 2, SemaineQ = 3 };

struct TypePlaceEtDuree {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    TypeDomaine Domaine;

    void Vider() { *this = TypePlaceEtDuree(); }
    friend bool operator==(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
        return A.Place == B.Place && A.Duree == B.Duree && A.Periode == B.Periode && A.Domaine == B.Domaine;
    }
    friend bool operator!=(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) { return !(A == B); }
    // By place, then period, then length, then weeks.
    friend bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B);
};
using TPlaceEtDureeDynArray = TDynArray<TypePlaceEtDuree>;

TypePlaceEtDuree CreerPlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                   const TypeDomaine& ADomaine);

// Week frequencies: every week, first fortnight, second fortnight.
enum class TypeFrequencePlace : uint8_t { H = 0, QZ1 = 1, QZ2 = 2 };
// A set of frequencies: bit f for frequency f.
using TypeChoixFrequencePlace = uint8_t;
// One domain per frequency, indexed by TypeFrequencePlace.
struct TypeDomainesFrequences {
    TypeDomaine Domaines[3];
    TypeDomaine& operator[](TypeFrequencePlace F) { return Domaines[uint8_t(F)]; }
    const TypeDomaine& operator[](TypeFrequencePlace F) const { return Domaines[uint8_t(F)]; }
};

TypeGenrePeriode FrequenceEnGenrePeriode(TypeFrequencePlace AFrequence);
TypeFrequencePlace GenrePeriodeEnFrequence(TypeGenrePeriode APeriode);

enum class TypeStatutCours : uint8_t {
    EnseignementNormal = 0,
    ConseilDeClasse = 1,
    EnseignementRemplacement = 2,
    EnseignementAnnule = 3,
    EnseignementPermanence = 4
};
// A set of statuses: bit s for status s.
using TypeEnsembleStatut = uint8_t;

inline constexpr char16_t Type_StatutCours_RS_EnseignementNormal[] = u"Enseignement";
inline constexpr char16_t Type_StatutCours_RS_ConseilDeClasse[] = u"Conseil";
inline constexpr char16_t Type_StatutCours_RS_EnseignementRemplacement[] = u"Remplacement";
inline constexpr char16_t Type_StatutCours_RS_EnseignementAnnule[] = u"Annulé";
inline constexpr char16_t Type_StatutCours_RS_EnseignementPermanence[] = u"Permanence";

QString LibelleStatutCours(TypeStatutCours AStatut);

struct TypeNumeroEtDomaine {
    uint32_t Numero = 0;
    TypeDomaine Domaine;
    int32_t NbOccurrences = 0;
};
using TypeNumerosEtDomaines = TDynArray<TypeNumeroEtDomaine>;

class TypeListeNumerosEtDomaines {
public:
    void Clear();
    // Grows by 10 while 29 entries or fewer are in use, by 100 beyond.
    void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
    // The array trimmed to the entries in use, shared with the list.
    TypeNumerosEtDomaines Items();
    int32_t Count() const { return FNbItems; }
    int32_t Capacity() const { return FItems.Length(); }

private:
    TypeNumerosEtDomaines FItems;
    int32_t FNbItems = 0;
};

} // namespace vsm
