#include "model/tables/TableAmb_NoteDEleve.h"

#include "model/tables/UtilitairesCalculNote.h"

#include <algorithm>

namespace vsm {

namespace UCN = UtilitairesCalculNote;

namespace {

TCardinalDynArray VersTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

bool EstAbsentOuNonNoteCode(uint16_t ANote) { return ANote == UCN::NoteAbsent || ANote == UCN::NoteNonNote; }

} // namespace

uint32_t TXiNoteDEleve_Base::ChercherParDevoirEtEleve(uint32_t ANumeroDevoir, uint32_t ANumeroEleve) const {
    TypeNoteDEleve cle;
    cle.NumeroDevoir = ANumeroDevoir;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexDevoirEleve->ChercherPremier(cle, 2);
}

void TXiNoteDEleve_Base::ListerNotesDeDevoir(uint32_t ANumeroDevoir, TCardinalDynArray& ANumeros) const {
    TypeNoteDEleve cle;
    cle.NumeroDevoir = ANumeroDevoir;
    ANumeros = FIndexDevoirEleve->ChercherNumeros(cle, 1);
}

void TXiNoteDEleve_Base::ListerNotesDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const {
    TypeNoteDEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexEleveDevoir->ChercherNumeros(cle, 1);
}

void TXiNoteDEleve_Base::ListerElevesDeDevoir(uint32_t ANumeroDevoir, TCardinalDynArray& AEleves) const {
    TCardinalDynArray notes;
    ListerNotesDeDevoir(ANumeroDevoir, notes);
    std::vector<uint32_t> r;
    for (uint32_t n : notes)
        r.push_back(Contenu(n)->NumeroEleve);
    AEleves = VersTableau(r);
}

void TXiNoteDEleve_Base::ListerDevoirsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ADevoirs) const {
    TCardinalDynArray notes;
    ListerNotesDEleve(ANumeroEleve, notes);
    std::vector<uint32_t> r;
    for (uint32_t n : notes)
        r.push_back(Contenu(n)->NumeroDevoir);
    ADevoirs = VersTableau(r);
}

uint16_t TXiNoteDEleve::GetNote(uint32_t ANumero) const {
    const TypeNoteDEleve* a = Contenu(ANumero);
    return a ? a->Note : UCN::NotePasDeMoyenne;
}

bool TXiNoteDEleve::EstNoteNumerique(uint32_t ANumero) const {
    const TypeNoteDEleve* a = Contenu(ANumero);
    return a && UCN::EstNoteNumerique(a->Note);
}

bool TXiNoteDEleve::EstAbsentOuNonNote(uint32_t ANumero) const {
    const TypeNoteDEleve* a = Contenu(ANumero);
    return a && EstAbsentOuNonNoteCode(a->Note);
}

void TXiNoteDEleve::GetElevesNotesDeDevoir(uint32_t ANumeroDevoir, TCardinalDynArray& AEleves) const {
    TCardinalDynArray notes;
    ListerNotesDeDevoir(ANumeroDevoir, notes);
    TypeEnsembleCardinal r;
    for (uint32_t n : notes) {
        const TypeNoteDEleve* a = Contenu(n);
        if (!EstAbsentOuNonNoteCode(a->Note))
            r.Add(a->NumeroEleve);
    }
    AEleves = r.GetItems();
}

void TXiNoteDEleve::GetNotesDEleveDansService(uint32_t ANumeroService, uint32_t ANumeroEleve,
                                              TCardinalDynArray& ANumeros) const {
    TCardinalDynArray devoirs;
    FXiDevoir->ListerDevoirsDeService(ANumeroService, devoirs);
    TypeEnsembleCardinal r;
    for (uint32_t d : devoirs)
        if (const uint32_t n = ChercherParDevoirEtEleve(d, ANumeroEleve))
            r.Add(n);
    ANumeros = r.GetItems();
}

void TXiNoteDEleve::ListerNotesDEleveEntreLesDates(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADebut,
                                                   TDateTime AFin) const {
    std::vector<uint32_t> r;
    if (AFin > 0) {
        TCardinalDynArray notes;
        ListerNotesDEleve(ANumeroEleve, notes);
        for (uint32_t n : notes)
            if (const TypeDevoir* d = FXiDevoir->Contenu(Contenu(n)->NumeroDevoir))
                if (ADebut <= d->DateDevoir && d->DateDevoir <= AFin)
                    r.push_back(n);
    }
    ANumeros = VersTableau(r);
}

bool TXiNoteDEleve::DateNoteSansAbsenceEntreLesDates(uint32_t ANumero, TDateTime& ADate, TDateTime ADebut,
                                                     TDateTime AFin) const {
    ADate = cAucuneDate;
    const TypeNoteDEleve* a = Contenu(ANumero);
    if (!a || EstAbsentOuNonNoteCode(a->Note))
        return false;
    const TypeDevoir* d = FXiDevoir->Contenu(a->NumeroDevoir);
    if (!d || d->DateDevoir < ADebut || d->DateDevoir > AFin)
        return false;
    ADate = d->DateDevoir;
    return true;
}

void TXiNoteDEleve::DatesDesNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANumeros,
                                                          std::vector<TDateTime>& ADates, TDateTime ADebut,
                                                          TDateTime AFin) const {
    ADates.clear();
    TDateTime date;
    for (uint32_t n : ANumeros)
        if (DateNoteSansAbsenceEntreLesDates(n, date, ADebut, AFin))
            ADates.push_back(date);
}

TDateTime TXiNoteDEleve::ReplierDates(std::span<const uint32_t> ANumeros, TDateTime ADebut, TDateTime AFin,
                                      TDateTime ADepart, TDateTime (*ACombiner)(TDateTime, TDateTime)) const {
    TDateTime r = ADepart;
    TDateTime date;
    for (uint32_t n : ANumeros)
        if (DateNoteSansAbsenceEntreLesDates(n, date, ADebut, AFin))
            r = ACombiner(r, date);
    return r;
}

TDateTime TXiNoteDEleve::DateDerniereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANumeros,
                                                                         TDateTime ADebut, TDateTime AFin) const {
    return ReplierDates(ANumeros, ADebut, AFin, 0, [](TDateTime A, TDateTime B) { return std::max(A, B); });
}

TDateTime TXiNoteDEleve::DatePremiereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANumeros,
                                                                         TDateTime ADebut, TDateTime AFin) const {
    return ReplierDates(ANumeros, ADebut, AFin, cAucuneDate, [](TDateTime A, TDateTime B) { return std::min(A, B); });
}

TDateTime TXiNoteDEleve::DateDerniereNoteDEleveSansAbsenceEntreLesDates(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                        TDateTime AFin) const {
    TCardinalDynArray notes;
    ListerNotesDEleve(ANumeroEleve, notes);
    return DateDerniereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t>(notes.begin(), notes.size()),
                                                           ADebut, AFin);
}

TDateTime TXiNoteDEleve::DatePremiereNoteDEleveSansAbsenceEntreLesDates(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                        TDateTime AFin) const {
    TCardinalDynArray notes;
    ListerNotesDEleve(ANumeroEleve, notes);
    return DatePremiereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t>(notes.begin(), notes.size()),
                                                           ADebut, AFin);
}

TDateTime TXiNoteDEleve::DateDernierDevoirDEleveAvant(uint32_t ANumeroEleve, TDateTime ADate) const {
    TCardinalDynArray notes;
    ListerNotesDEleve(ANumeroEleve, notes);
    TDateTime r = 0;
    for (uint32_t n : notes)
        if (const TypeDevoir* d = FXiDevoir->Contenu(Contenu(n)->NumeroDevoir))
            if (d->DateDevoir <= ADate)
                r = std::max(r, d->DateDevoir);
    return r;
}

} // namespace vsm
