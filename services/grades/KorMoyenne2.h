#pragma once
// The lines of one student-average calculation in a teaching service: one
// line per subject or sub-subject taught by one teacher to one group, with
// the options of the period-service relation that opened it, its grades and
// its averages once computed.

#include "model/tables/Type_Arrondi.h"
#include "model/tables/Type_Note.h"

#include <cstdint>
#include <deque>
#include <map>
#include <tuple>

namespace vsm {

struct TypeMoyenneSousMatiere {
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroSousMatiere = 0;
    uint32_t NumeroGroupe = 0;
    uint32_t NumeroProfesseur = 0;
    bool MoyenneParSousMatiere = false;
    bool UniquementNotesSupA10 = false;
    uint16_t Coefficient = 256;
    uint16_t CoefficientNoteHaute = 256;
    uint16_t CoefficientNoteBasse = 256;
    Type_Arrondi::TypeArrondi Arrondi = Type_Arrondi::PasDArrondi;
    uint16_t MoyenneNette = 0;
    uint16_t MoyenneBrute = 0;
    uint16_t ZentilMoyenne = 0;
    TypeTableauDeNotes Notes;
    TypeTableauDeNotes Zentils;
};

// The lines in creation order (numbers from 1), searched by (subject,
// sub-subject, group, teacher). The grade tables of a line are its own: a
// line is never copied, only reached in place.
class TXiMoyenneSousMatiere {
public:
    using TypeCle = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;

    static TypeCle Cle(const TypeMoyenneSousMatiere& ALigne) {
        return {ALigne.NumeroMatiere, ALigne.NumeroSousMatiere, ALigne.NumeroGroupe, ALigne.NumeroProfesseur};
    }
    // The line of that key; 0 when none.
    uint32_t Chercher(const TypeCle& ACle) const {
        const auto it = FIndex.find(ACle);
        return it == FIndex.end() ? 0 : it->second;
    }
    // Adds the line under its key and answers its number; 0 (nothing added)
    // when the key is taken.
    uint32_t Ajouter(TypeMoyenneSousMatiere&& ALigne) {
        const TypeCle cle = Cle(ALigne);
        if (FIndex.count(cle))
            return 0;
        FLignes.push_back(std::move(ALigne));
        const uint32_t numero = uint32_t(FLignes.size());
        FIndex.emplace(cle, numero);
        return numero;
    }
    uint32_t Nombre() const { return uint32_t(FLignes.size()); }
    TypeMoyenneSousMatiere& Ligne(uint32_t ANumero) { return FLignes.at(ANumero - 1); }
    const TypeMoyenneSousMatiere& Ligne(uint32_t ANumero) const { return FLignes.at(ANumero - 1); }
    void Vider() {
        FLignes.clear();
        FIndex.clear();
    }

private:
    std::deque<TypeMoyenneSousMatiere> FLignes;
    std::map<TypeCle, uint32_t> FIndex;
};

} // namespace vsm
