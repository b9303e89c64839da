#pragma once
// Small records and helpers shared by the store tests.

#include "core/options/OptionsLibrairies.h"
#include "store/xi/XiGenerique.h"

#include <cstddef>

namespace vsm::test {

// A plain record: key fields, a value and a flag for filtered indexes.
struct TRec {
    int32_t Cle = 0;
    int32_t Sous = 0;
    int32_t Valeur = 0;
    bool Actif = false;
};

inline constexpr TChampType ChampsRec[] = {{"Cle", int32_t(offsetof(TRec, Cle)), &TypeInfoInteger},
                                           {"Sous", int32_t(offsetof(TRec, Sous)), &TypeInfoInteger},
                                           {"Valeur", int32_t(offsetof(TRec, Valeur)), &TypeInfoInteger},
                                           {"Actif", int32_t(offsetof(TRec, Actif)), &TypeInfoBoolean}};
inline constexpr TTypeInfo TypeInfoRec{
    .Kind = tkRecord, .Nom = "TRec", .Taille = int32_t(sizeof(TRec)), .Champs = ChampsRec};
inline const TTypeInfo* TypeInfoDe(const TRec*) { return &TypeInfoRec; }

inline TRec Rec(int32_t ACle, int32_t AValeur = 0, bool AActif = false, int32_t ASous = 0) {
    TRec r;
    r.Cle = ACle;
    r.Sous = ASous;
    r.Valeur = AValeur;
    r.Actif = AActif;
    return r;
}

// A record with a managed field: copies and clears must respect it.
struct TRecTexte {
    int32_t Cle = 0;
    QString Nom;
};

inline int32_t ComparerCle(const TRec& A, const TRec& B, int32_t) { return A.Cle < B.Cle ? -1 : (A.Cle > B.Cle); }

// Sets library options for the life of a test.
class TOptionsTemporaires {
public:
    TOptionsTemporaires() : FAvant(OptionsLibrairies()) {}
    ~TOptionsTemporaires() { OptionsLibrairies() = FAvant; }
    TypeOptionsLibrairies& operator*() { return OptionsLibrairies(); }
    TypeOptionsLibrairies* operator->() { return &OptionsLibrairies(); }

private:
    TypeOptionsLibrairies FAvant;
};

inline std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

} // namespace vsm::test
