#include "model/tables/Type_Note.h"

#include "model/tables/UtilitairesCalculNote.h"

#include <algorithm>

namespace vsm {

namespace {

// Moves the elements after APosition (0-based) down one place and clears the last.
template <class T>
void Retirer(TDynArray<T>& ATableau, int32_t APosition) {
    const int32_t n = ATableau.Length();
    if (APosition >= n)
        return;
    for (int32_t i = APosition; i + 1 < n; ++i)
        ATableau[i] = ATableau[i + 1];
    ATableau[n - 1] = T{};
}

void Decrementer(uint16_t& ACompteur) {
    if (ACompteur > 0)
        --ACompteur;
}

} // namespace

void TypeTableauDeNotes::Assign(const TypeTableauDeNotes& ASource) {
    // ASource may be this record: take what is read before anything is written.
    const TypeTableauDeNotes source = ASource;
    NombreTotalNotes = source.NombreTotalNotes;
    NombreNotes = source.NombreNotes;
    NombreNotesFacultativesBonus = source.NombreNotesFacultativesBonus;
    NombreNotesFacultativesNotes = source.NombreNotesFacultativesNotes;
    NombreNotesSurBaremeAutreQue20 = source.NombreNotesSurBaremeAutreQue20;
    SetNombreMaxNotes(source.NombreMaxNotes);
    if (NombreMaxNotes > 0) {
        FTableNotes = source.FTableNotes.Copy();
        FTableCoefficients = source.FTableCoefficients.Copy();
        FTableBaremes = source.FTableBaremes.Copy();
        FTableFacultatifsBonus = source.FTableFacultatifsBonus.Copy();
        FTableFacultatifsNotes = source.FTableFacultatifsNotes.Copy();
        FTableSiSuperieuresA10 = source.FTableSiSuperieuresA10.Copy();
        FTableRamenerSur20 = source.FTableRamenerSur20.Copy();
    }
}

void TypeTableauDeNotes::SetNombreMaxNotes(int32_t ANombre) {
    // The capacity is a 16-bit counter: the arrays never outgrow it.
    ANombre = std::clamp<int32_t>(ANombre, 0, UINT16_MAX);
    NombreMaxNotes = uint16_t(ANombre);
    FTableNotes.SetLength(ANombre);
    FTableCoefficients.SetLength(ANombre);
    FTableBaremes.SetLength(ANombre);
    FTableFacultatifsBonus.SetLength(ANombre);
    FTableFacultatifsNotes.SetLength(ANombre);
    FTableSiSuperieuresA10.SetLength(ANombre);
    FTableRamenerSur20.SetLength(ANombre);
}

void TypeTableauDeNotes::ViderTables() {
    SetNombreMaxNotes(0);
    NombreNotes = 0;
    NombreNotesFacultativesBonus = 0;
    NombreNotesFacultativesNotes = 0;
    NombreNotesSurBaremeAutreQue20 = 0;
    NombreTotalNotes = 0;
}

void TypeTableauDeNotes::ViderTableNotes() { FTableNotes = TypeTableauNotes(); }

void TypeTableauDeNotes::SupprimerIEmeNote(int32_t POSITION, uint16_t ABaremeParametres) {
    if (POSITION < 1 || POSITION > NombreTotalNotes || POSITION > NombreMaxNotes)
        return;
    const int32_t i = POSITION - 1;
    const uint16_t note = i < FTableNotes.Length() ? FTableNotes[i] : uint16_t(0);
    const bool bonus = i < FTableFacultatifsBonus.Length() && FTableFacultatifsBonus[i];
    const bool facultatif = i < FTableFacultatifsNotes.Length() && FTableFacultatifsNotes[i];
    const bool autreBareme = i < FTableBaremes.Length() && FTableBaremes[i] != ABaremeParametres;
    // The counters follow the rules by which the entry was counted in.
    if (UtilitairesCalculNote::EstNoteNumerique(note) && !FTableNotes.empty()) {
        if (bonus)
            Decrementer(NombreNotesFacultativesBonus);
        if (facultatif)
            Decrementer(NombreNotesFacultativesNotes);
        if (!bonus && !facultatif)
            Decrementer(NombreNotes);
    }
    if (autreBareme)
        Decrementer(NombreNotesSurBaremeAutreQue20);
    Decrementer(NombreTotalNotes);
    Retirer(FTableNotes, i);
    Retirer(FTableCoefficients, i);
    Retirer(FTableBaremes, i);
    Retirer(FTableFacultatifsBonus, i);
    Retirer(FTableFacultatifsNotes, i);
    Retirer(FTableSiSuperieuresA10, i);
    Retirer(FTableRamenerSur20, i);
}

} // namespace vsm
