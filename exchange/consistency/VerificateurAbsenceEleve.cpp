#include "exchange/consistency/VerificateurAbsenceEleve.h"

#include "core/journal/DebugLogger.h"
#include "core/meta/SousErreur.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_SuiviAbsenceRetard.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"

#include <algorithm>

namespace vsm {

namespace {

IPtr<IErreur> NouvelleErreur(const QString& ATexte) { return IPtr<IErreur>(Creer<TErreur>(ATexte)); }

TXiAbsenceEleve& Absences(TBaseXiAmb& ABase) { return ABase.Xi<TXiAbsenceEleve>(); }

} // namespace

void SupprimerAbsenceEleve(TBaseXiAmb& ABase, uint32_t ANumero) {
    TXiAbsenceEleve& absences = Absences(ABase);
    TXiSuiviAbsenceRetard& suivis = ABase.Xi<TXiSuiviAbsenceRetard>();
    TXiClientServeur_* const tablesSuivis[] = {&suivis};
    // Pointed to by something else than its follow-up: the guarded deletion
    // refuses it with the store's own message, before anything has changed.
    if (!absences.ExisteArticle(ANumero) || absences.EstReferenceHorsTables(ANumero, tablesSuivis)) {
        absences.Supprimer(ANumero);
        return;
    }
    TTransactionCorrection transaction(&ABase);
    for (uint32_t suivi : suivis.GetNumerosDeLElement(ANumero, GAR_Absence))
        suivis.Supprimer(suivi);
    absences.Supprimer(ANumero);
    transaction.Valider();
}

// ---- Follow-up -----------------------------------------------------------------------

IPtr<IErreur> TVerificateurSuivisDAbsenceEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    if (FBaseAmb->Xi<TXiSuiviAbsenceRetard>().ExisteSuiviSansMediaEnvoi(ANumero, GAR_Absence))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Suivi Absence manquant"), ANumero);
}

IPtr<IErreur> TVerificateurSuivisDAbsenceEleve::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    if (CorrectionsEpuisees(AOptions))
        return nullptr;
    TXiSuiviAbsenceRetard& suivis = FBaseAmb->Xi<TXiSuiviAbsenceRetard>();
    TypeSuiviAbsenceRetard suivi;
    suivis.InitialiserArticle(suivi);
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = ANumero;
    suivis.Creer(suivi);
    ReTester(AOptions);
    return nullptr;
}

// ---- Overlaps ---------------------------------------------------------------------------

IPtr<IErreur> TVerificateurChevauchementAbsenceEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    if (FEnsembleAbsences.Contains(ANumero))
        return nullptr;
    FEnsembleAbsences.Clear();
    FDictionnairePlaceFinAbsencesParAbsence.erase(ANumero);
    TXiAbsenceEleve& absences = Absences(*FBaseAmb);
    const TypeAbsenceEleve absence = *absences.Contenu(ANumero);
    uint32_t fin = absence.PlaceFin;
    TypeEnsembleCardinal chevauchements;
    TCardinalDynArray numeros;
    absences.GetNumerosParNumeroEleve(absence.NumeroEleve, numeros);
    for (uint32_t numero : numeros) {
        const TypeAbsenceEleve* autre = absences.Contenu(numero);
        if (!autre || autre->PlaceDebut < absence.PlaceDebut)
            continue;
        if (autre->PlaceDebut > fin)
            break;
        if (numero == ANumero)
            continue;
        fin = std::max(fin, autre->PlaceFin);
        chevauchements.Add(numero);
        FEnsembleAbsences.Add(numero);
    }
    if (chevauchements.IsEmpty())
        return nullptr;
    const int64_t nombre = chevauchements.Count();
    FDictionnairePlaceFinAbsencesParAbsence[ANumero] = {fin, std::move(chevauchements)};
    return GenerationErreurStandard(Format(QStringLiteral("%d absence(s) chevauche(nt) l'absence courante."), {nombre}),
                                    ANumero);
}

IPtr<IErreur> TVerificateurChevauchementAbsenceEleve::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    const auto it = FDictionnairePlaceFinAbsencesParAbsence.find(ANumero);
    if (it == FDictionnairePlaceFinAbsencesParAbsence.end())
        return GenerationErreurStandard(QStringLiteral("L'absence n'a pas peu être corrigée."), ANumero);
    const uint32_t fin = it->second.first;
    const TypeEnsembleCardinal chevauchements = it->second.second;
    FDictionnairePlaceFinAbsencesParAbsence.erase(it);

    TXiAbsenceEleve& absences = Absences(*FBaseAmb);
    TypeAbsenceEleve absence;
    absences.LireArticle(ANumero, absence);
    absence.PlaceFin = fin;
    absences.Modifier(ANumero, absence);

    // Each absorbed absence goes on its own; one that cannot go is reported
    // and the others still go.
    int64_t supprimees = 0;
    QStringList echecs;
    for (int32_t i = 0; i < chevauchements.Count(); ++i) {
        const uint32_t numero = chevauchements[i];
        try {
            SupprimerAbsenceEleve(*FBaseAmb, numero);
            ++supprimees;
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Suppression de l'absence %1 : %2").arg(numero).arg(e.Message()));
            echecs << Format(QStringLiteral("Suppression de l'absence %d impossible (%s)"),
                             {int64_t(numero), e.Message()});
        }
    }
    IPtr<IErreur> erreur = GenerationErreurStandard(
        Format(QStringLiteral("%d absence(s) a/ont été supprimée(s)."), {supprimees}), ANumero);
    for (const QString& echec : echecs)
        erreur->AjouterResultat(NouvelleErreur(echec).get());
    return erreur;
}

// ---- Bounds ----------------------------------------------------------------------------

IPtr<IErreur> TVerificateurBornesAbsenceEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeAbsenceEleve absence = *Absences(*FBaseAmb).Contenu(ANumero);
    TRequetesPlaces& places = FBaseAmb->Requetes<TRequetesPlaces>();
    const TParametresAnnee& annee = FBaseAmb->ParametresAnnee();
    const uint32_t premierePlace = places.GetPlaceDeDate(annee.PremiereDate());
    // The year ends with the last place of its last day: an absence on the
    // afternoon of the last day is within the year.
    const uint32_t placesParJour = std::max<uint32_t>(FBaseAmb->ParametresGrille().PlacesParJour(), 1);
    const uint32_t dernierePlace = places.GetPlaceDeDate(annee.DerniereDate()) + placesParJour - 1;
    auto dansAnnee = [&](uint32_t APlace) { return APlace >= premierePlace && APlace <= dernierePlace; };
    const bool ouverte = absence.PlaceFin == PlaceFinAbsenceOuverte;
    const bool debutHors = !dansAnnee(absence.PlaceDebut);
    const bool finHors = !ouverte && !dansAnnee(absence.PlaceFin);
    if (!debutHors && !finHors)
        return nullptr;
    // An open end has no date to show.
    auto texte = [&](uint32_t APlace, bool AHors) {
        if (AHors || (APlace == PlaceFinAbsenceOuverte))
            return QStringLiteral("?");
        return FormatDateTime(QStringLiteral("dd/mm/yyyy"), places.GetDateDePlace(APlace));
    };
    QString nom;
    FBaseAmb->Requetes<TRequetesVisuEleve>().NomEtPrenom(absence.NumeroEleve, MNP_Nom_Prenom, nom);
    return GenerationErreurStandard(
        Format(QStringLiteral("L'élève %s possède une absence éronée (Début : %s - Fin : %s)"),
               {nom, texte(absence.PlaceDebut, debutHors), texte(absence.PlaceFin, finHors)}),
        ANumero);
}

IPtr<IErreur> TVerificateurBornesAbsenceEleve::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    try {
        SupprimerAbsenceEleve(*FBaseAmb, ANumero);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Suppression de l'absence %1 : %2").arg(ANumero).arg(e.Message()));
        return GenerationErreurStandard(QStringLiteral("Suppressiond de l'absence impossible"), ANumero);
    }
    return nullptr;
}

// ---- Verifier -----------------------------------------------------------------------------

void TVerificateurAbsenceEleve_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    DeclarerCorrecteurReference(
        IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QStringLiteral("NumeroEleve"))));
    for (const char* champ : {"NumeroMotif", "NumeroLettreType", "NumeroLettreTypeEntreprise", "NumeroSMSType",
                              "NumeroProfesseur", "NumeroMotifParent"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(QString::fromLatin1(champ), 0u)));
}

void TVerificateurAbsenceEleve::AjouterVerificateurs() {
    TVerificateurAbsenceEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurSuivisDAbsenceEleve>());
    AjouterVerificationArticle(std::make_unique<TVerificateurChevauchementAbsenceEleve>());
    AjouterVerificationArticle(std::make_unique<TVerificateurBornesAbsenceEleve>());
}

void TVerificateurAbsenceEleve::VerifierChevauchementAbsence(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    if (!ABase)
        return;
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurChevauchementAbsenceEleve>());
    // A verifier never raises: what escapes the run is reported like a finding.
    try {
        CorrigerUnitaire<TVerificateurAbsenceEleve>(ABase, &Absences(*ABase), AErreurMere, std::move(verifications));
    } catch (const std::exception& e) {
        const Exception* x = dynamic_cast<const Exception*>(&e);
        AjouterSousErreur(NouvelleErreur(x ? x->Message() : QString::fromUtf8(e.what())), AErreurMere,
                          QStringLiteral("RÉSUMÉ CORRECTIONS"));
    }
}

} // namespace vsm
