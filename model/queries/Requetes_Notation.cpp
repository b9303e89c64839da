#include "model/queries/Requetes_Notation.h"

#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"

#include <algorithm>

namespace vsm {

namespace {

using G = TypeGenreRessource;

std::span<const uint32_t> Vue(const TCardinalDynArray& A) { return {A.data(), A.size()}; }

bool Contient(std::span<const uint32_t> AListe, uint32_t AValeur) {
    return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

} // namespace

const TDateTime TRequetesNotation::cDateOuverte = TXiNoteDEleve::cAucuneDate;

TRequetesNotation::TRequetesNotation(TBaseXi* ABase, TParametresAnnee* AParametresAnnee, TXiDevoir* AXiDevoir,
                                     TXiNoteDEleve* AXiNoteDEleve, TXiService* AXiService,
                                     TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                                     TRequetesServiceNotation* ARequetesServiceNotation,
                                     TRequetesEleve* ARequetesEleve)
    : TRequetesXi(ABase), FParametresAnnee(AParametresAnnee), FXiDevoir(AXiDevoir), FXiNoteDEleve(AXiNoteDEleve),
      FXiService(AXiService), FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FRequetesServiceNotation(ARequetesServiceNotation), FRequetesEleve(ARequetesEleve) {}

bool TRequetesNotation::EstNoteComptee(uint32_t ANote) const {
    const TypeNoteDEleve* n = FXiNoteDEleve->Contenu(ANote);
    return n && n->Note != UtilitairesCalculNote::NoteAbsent && n->Note != UtilitairesCalculNote::NoteNonNote;
}

TCardinalDynArray TRequetesNotation::SansAbsence(const TCardinalDynArray& ANotes) const {
    TypeListeCardinal liste;
    for (const uint32_t n : ANotes)
        if (EstNoteComptee(n))
            liste.Append(n);
    return liste.Items();
}

TCardinalDynArray TRequetesNotation::GroupesDePartie(uint32_t APartie) const {
    if (APartie == 0)
        return {};
    return FXiRelationGroupeComposante->GetNumerosGroupesDeComposante(G::PartieDivision, APartie);
}

TCardinalDynArray TRequetesNotation::NotesDansServicesDeGroupes(uint32_t AEleve,
                                                                std::span<const uint32_t> AGroupes) const {
    TypeEnsembleCardinal notes;
    for (const uint32_t g : AGroupes) {
        if (g == 0)
            continue;
        TCardinalDynArray services;
        FXiService->GetNumerosServicesDeGroupe(g, false, services);
        for (const uint32_t s : services) {
            TCardinalDynArray deService;
            FXiNoteDEleve->GetNotesDEleveDansService(s, AEleve, deService);
            notes.Add(Vue(deService));
        }
    }
    return notes.Items();
}

// --- Through the services of resources

TDateTime TRequetesNotation::DerniereDateNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                         TDateTime ADebut, TDateTime AFin) const {
    const TCardinalDynArray notes = NotesDansServicesDeGroupes(AEleve, AGroupes);
    return FXiNoteDEleve->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(Vue(notes), ADebut, AFin);
}

TDateTime TRequetesNotation::PremiereDateNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                         TDateTime ADebut, TDateTime AFin) const {
    const TCardinalDynArray notes = NotesDansServicesDeGroupes(AEleve, AGroupes);
    return FXiNoteDEleve->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(Vue(notes), ADebut, AFin);
}

TDateTime TRequetesNotation::DerniereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                                        TDateTime AFin) const {
    const TCardinalDynArray groupes = GroupesDePartie(APartie);
    return DerniereDateNoteDansGroupes(AEleve, Vue(groupes), ADebut, AFin);
}

TDateTime TRequetesNotation::PremiereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                                        TDateTime AFin) const {
    const TCardinalDynArray groupes = GroupesDePartie(APartie);
    return PremiereDateNoteDansGroupes(AEleve, Vue(groupes), ADebut, AFin);
}

TDateTime TRequetesNotation::DerniereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                        TDateTime AFin) const {
    if (AClasse == 0)
        return cDateVide;
    TypeEnsembleCardinal notes;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeClasse(AClasse, false, services);
    for (const uint32_t s : services) {
        TCardinalDynArray deService;
        FXiNoteDEleve->GetNotesDEleveDansService(s, AEleve, deService);
        notes.Add(Vue(deService));
    }
    const TCardinalDynArray liste = notes.Items();
    TDateTime r = FXiNoteDEleve->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(Vue(liste), ADebut, AFin);
    TIntervalDatetimeDynArray periodes;
    FRequetesEleve->GetPeriodesDEleveDansClasse(AEleve, AClasse, std::max(ADebut, r), AFin, true, periodes);
    for (const TypeIntervalDateTime& i : periodes) {
        TCardinalDynArray groupes;
        FRequetesEleve->GetGroupesDEleve(AEleve, GAEV_SansImportance, i.DateDebut, i.DateFin, groupes);
        r = std::max(r, DerniereDateNoteDansGroupes(AEleve, Vue(groupes), i.DateDebut, i.DateFin));
    }
    return r;
}

TDateTime TRequetesNotation::PremiereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                        TDateTime AFin) const {
    if (AClasse == 0)
        return cDateOuverte;
    TypeEnsembleCardinal notes;
    TCardinalDynArray services;
    FXiService->GetNumerosServicesDeClasse(AClasse, false, services);
    for (const uint32_t s : services) {
        TCardinalDynArray deService;
        FXiNoteDEleve->GetNotesDEleveDansService(s, AEleve, deService);
        notes.Add(Vue(deService));
    }
    const TCardinalDynArray liste = notes.Items();
    TDateTime r = FXiNoteDEleve->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(Vue(liste), ADebut, AFin);
    TIntervalDatetimeDynArray periodes;
    FRequetesEleve->GetPeriodesDEleveDansClasse(AEleve, AClasse, ADebut, std::min(AFin, r), true, periodes);
    for (const TypeIntervalDateTime& i : periodes) {
        if (i.DateDebut > r)
            continue;
        TCardinalDynArray groupes;
        FRequetesEleve->GetGroupesDEleve(AEleve, GAEV_SansImportance, i.DateDebut, i.DateFin, groupes);
        r = std::min(r, PremiereDateNoteDansGroupes(AEleve, Vue(groupes), i.DateDebut, i.DateFin));
    }
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                           TypeGenreRessource AGenre, TDateTime ADebut,
                                                           TDateTime AFin) const {
    switch (AGenre) {
    case G::Groupe: {
        const uint32_t groupes[] = {ARessource};
        return DerniereDateNoteDansGroupes(AEleve, groupes, ADebut, AFin);
    }
    case G::Classe:
        return DerniereDateNoteDansClasse(AEleve, ARessource, ADebut, AFin);
    case G::PartieDivision:
        return DerniereDateNoteDansPartie(AEleve, ARessource, ADebut, AFin);
    default:
        return cDateVide;
    }
}

TDateTime TRequetesNotation::PremiereDateNoteDansRessource(uint32_t AEleve, uint32_t ARessource,
                                                           TypeGenreRessource AGenre, TDateTime ADebut,
                                                           TDateTime AFin) const {
    switch (AGenre) {
    case G::Groupe: {
        const uint32_t groupes[] = {ARessource};
        return PremiereDateNoteDansGroupes(AEleve, groupes, ADebut, AFin);
    }
    case G::Classe:
        return PremiereDateNoteDansClasse(AEleve, ARessource, ADebut, AFin);
    case G::PartieDivision:
        return PremiereDateNoteDansPartie(AEleve, ARessource, ADebut, AFin);
    default:
        return cDateOuverte;
    }
}

// --- Through the student's service of each assessment

template <class F>
void TRequetesNotation::PourNotesParServiceDeLEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                    F AVisiter) const {
    TCardinalDynArray notes;
    FXiNoteDEleve->ListerNotesDEleveEntreLesDates(AEleve, notes, ADebut, AFin);
    for (const uint32_t n : notes) {
        const TypeNoteDEleve* note = FXiNoteDEleve->Contenu(n);
        const TypeDevoir* devoir = note ? FXiDevoir->Contenu(note->NumeroDevoir) : nullptr;
        if (!devoir)
            continue;
        AVisiter(n, *devoir, FRequetesServiceNotation->GetServiceDuDevoirDeLEleve(AEleve, note->NumeroDevoir));
    }
}

TDateTime TRequetesNotation::DerniereDateNoteServiceHorsGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                                TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = cDateVide;
    PourNotesParServiceDeLEleve(AEleve, ADebut, AFin, [&](uint32_t, const TypeDevoir& ADevoir, uint32_t AService) {
        const TypeService* service = FXiService->Contenu(AService);
        if (service && !Contient(AGroupes, service->NumeroGroupe))
            r = std::max(r, ADevoir.DateDevoir);
    });
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteServiceDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                                TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = cDateVide;
    PourNotesParServiceDeLEleve(AEleve, ADebut, AFin, [&](uint32_t, const TypeDevoir& ADevoir, uint32_t AService) {
        const TypeService* service = FXiService->Contenu(AService);
        if (service && Contient(AGroupes, service->NumeroGroupe))
            r = std::max(r, ADevoir.DateDevoir);
    });
    return r;
}

void TRequetesNotation::GetDatesNotesServiceDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                        TDateTime ADebut, TDateTime AFin,
                                                        TypeEnsembleDateTime& ADates) const {
    ADates.Clear();
    PourNotesParServiceDeLEleve(AEleve, ADebut, AFin, [&](uint32_t, const TypeDevoir& ADevoir, uint32_t AService) {
        const TypeService* service = FXiService->Contenu(AService);
        if (service && Contient(AGroupes, service->NumeroGroupe) && ADevoir.DateDevoir > 0)
            ADates.Add(ADevoir.DateDevoir);
    });
}

TDateTime TRequetesNotation::DerniereDateNoteHorsClasseEtGroupes(uint32_t AEleve, uint32_t AClasse,
                                                                 std::span<const uint32_t> AGroupes,
                                                                 TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = cDateVide;
    TDateTime borne = ADebut;
    TCardinalDynArray notes;
    FXiNoteDEleve->ListerNotesDEleve(AEleve, notes);
    for (const uint32_t n : notes) {
        const TypeNoteDEleve* note = FXiNoteDEleve->Contenu(n);
        const TypeDevoir* devoir = note ? FXiDevoir->Contenu(note->NumeroDevoir) : nullptr;
        if (!devoir || devoir->DateDevoir < borne || devoir->DateDevoir > AFin)
            continue;
        const TypeService* service =
            FXiService->Contenu(FRequetesServiceNotation->GetServiceDuDevoirDeLEleve(AEleve, note->NumeroDevoir));
        if (!service || Contient(AGroupes, service->NumeroGroupe) ||
            (service->NumeroGroupe == 0 && service->NumeroClasse == AClasse) || !EstNoteComptee(n))
            continue;
        r = borne = devoir->DateDevoir;
    }
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDeGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe,
                                                                const TypeDomaine& ADomaine) const {
    TDateTime r = cDateVide;
    const uint32_t groupes[] = {AGroupe};
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!ADomaine.Contient(semaine))
            continue;
        TypeDomaine une;
        une.AjouterSemaine(semaine);
        TDateTime debut = 0, fin = 0;
        FParametresAnnee->DatesDuDomaine(une, debut, fin);
        r = std::max(r, DerniereDateNoteServiceDansGroupes(AEleve, groupes, debut, fin));
    }
    return r;
}

TDateTime TRequetesNotation::DerniereDateNoteDePartieSurDomaine(uint32_t AEleve, uint32_t APartie,
                                                                const TypeDomaine& ADomaine) const {
    TDateTime r = cDateVide;
    for (const uint32_t g : GroupesDePartie(APartie))
        r = std::max(r, DerniereDateNoteDeGroupeSurDomaine(AEleve, g, ADomaine));
    return r;
}

// --- Grades selected by resource

void TRequetesNotation::GetNotesSelonRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                std::span<const uint32_t> ARessources, TDateTime ADebut,
                                                TDateTime AFin, bool AHors, bool AParServiceDeLEleve,
                                                TCardinalDynArray& ANotes) const {
    TypeEnsembleCardinal notes;
    if (AGenre != G::Groupe && AGenre != G::Classe && AGenre != G::PartieDivision) {
        ANotes = notes.Items();
        return;
    }
    TypeEnsembleCardinal reference;
    G genre = AGenre;
    if (AGenre == G::PartieDivision) {
        genre = G::Groupe;
        for (const uint32_t p : ARessources)
            reference.Add(Vue(GroupesDePartie(p)));
    } else
        reference.Add(ARessources);
    PourNotesParServiceDeLEleve(AEleve, ADebut, AFin, [&](uint32_t ANote, const TypeDevoir& ADevoir, uint32_t AService) {
        uint32_t ressource = 0;
        if (genre == G::Classe && !AParServiceDeLEleve) {
            const TypeService* propre = FXiService->Contenu(ADevoir.NumeroService);
            ressource = propre ? propre->NumeroClasse : 0;
        } else
            ressource = FXiService->GetNumeroRessource(AService, genre);
        if (reference.Contains(ressource) != AHors)
            notes.Add(ANote);
    });
    ANotes = notes.Items();
}

void TRequetesNotation::GetNotesSansAbsenceDansRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                          std::span<const uint32_t> ARessources, TDateTime ADebut,
                                                          TDateTime AFin, bool AParServiceDeLEleve,
                                                          TCardinalDynArray& ANotes) const {
    TCardinalDynArray notes;
    GetNotesDansRessources(AEleve, AGenre, ARessources, ADebut, AFin, AParServiceDeLEleve, notes);
    ANotes = SansAbsence(notes);
}

void TRequetesNotation::GetNotesSansAbsenceHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                          std::span<const uint32_t> ARessources, TDateTime ADebut,
                                                          TDateTime AFin, bool AParServiceDeLEleve,
                                                          TCardinalDynArray& ANotes) const {
    TCardinalDynArray notes;
    GetNotesHorsRessources(AEleve, AGenre, ARessources, ADebut, AFin, AParServiceDeLEleve, notes);
    ANotes = SansAbsence(notes);
}

void TRequetesNotation::GetNotesHorsRessourcesSurAnnee(uint32_t AEleve, TypeGenreRessource AGenre,
                                                       std::span<const uint32_t> ARessources,
                                                       TCardinalDynArray& ANotes) const {
    GetNotesHorsRessources(AEleve, AGenre, ARessources, FParametresAnnee->PremiereDate(),
                           FParametresAnnee->DerniereDate(), true, ANotes);
}

TDateTime TRequetesNotation::DerniereDateNoteHorsRessources(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                                            TypeGenreRessource AGenre, TDateTime ADebut,
                                                            TDateTime AFin) const {
    TCardinalDynArray notes;
    GetNotesHorsRessourcesSurAnnee(AEleve, AGenre, ARessources, notes);
    return FXiNoteDEleve->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(Vue(notes), ADebut, AFin);
}

TDateTime TRequetesNotation::PremiereDateNoteHorsClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                        TDateTime AFin) const {
    const uint32_t classes[] = {AClasse};
    TCardinalDynArray notes;
    GetNotesHorsRessourcesSurAnnee(AEleve, G::Classe, classes, notes);
    return FXiNoteDEleve->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(Vue(notes), ADebut, AFin);
}

void TRequetesNotation::GetDatesNotesDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                 TDateTime ADebut, TDateTime AFin,
                                                 TypeEnsembleDateTime& ADates) const {
    ADates.Clear();
    TCardinalDynArray notes;
    GetNotesDansRessources(AEleve, G::Groupe, AGroupes, ADebut, AFin, true, notes);
    TDateTime date = 0;
    for (const uint32_t n : notes)
        if (FXiNoteDEleve->DateNoteSansAbsenceEntreLesDates(n, date, ADebut, AFin))
            ADates.Add(date);
}

void TRequetesNotation::GetDatesNotesDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                                TypeEnsembleDateTime& ADates) const {
    const TCardinalDynArray groupes = GroupesDePartie(APartie);
    GetDatesNotesDansGroupes(AEleve, Vue(groupes), ADebut, AFin, ADates);
}

void TRequetesNotation::GetDevoirsNotesDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                                   TDateTime ADebut, TDateTime AFin,
                                                   TypeListeCardinal& ADevoirs) const {
    ADevoirs.Clear();
    TCardinalDynArray notes;
    GetNotesDansRessources(AEleve, G::Groupe, AGroupes, ADebut, AFin, true, notes);
    for (const uint32_t n : notes)
        if (EstNoteComptee(n))
            ADevoirs.Append(FXiNoteDEleve->Contenu(n)->NumeroDevoir);
}

void TRequetesNotation::GetDevoirsNotesHorsClasseEtGroupes(uint32_t AEleve, uint32_t AClasse,
                                                           std::span<const uint32_t> AGroupes, TDateTime ADebut,
                                                           TDateTime AFin, TypeListeCardinal& ADevoirs) const {
    ADevoirs.Clear();
    TCardinalDynArray hors, dansClasse;
    GetNotesSansAbsenceHorsRessources(AEleve, G::Groupe, AGroupes, ADebut, AFin, true, hors);
    const uint32_t classes[] = {AClasse};
    GetNotesSansAbsenceDansRessources(AEleve, G::Classe, classes, ADebut, AFin, false, dansClasse);
    TypeEnsembleCardinal retirees;
    retirees.Add(Vue(dansClasse));
    for (const uint32_t n : hors)
        if (!retirees.Contains(n))
            ADevoirs.Append(FXiNoteDEleve->Contenu(n)->NumeroDevoir);
}

} // namespace vsm
