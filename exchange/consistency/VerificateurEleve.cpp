#include "exchange/consistency/VerificateurEleve.h"

#include "core/journal/DebugLogger.h"
#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "services/structure/IServiceRelationRessourceEleveAmb.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

const QString cSautDeLigne = QStringLiteral("\r\n");

TXiEleve& Eleves(TBaseXiAmb& ABase) { return ABase.Xi<TXiEleve>(); }
TXiRelationRessourceEleve& Relations(TBaseXiAmb& ABase) { return ABase.Xi<TXiRelationRessourceEleve>(); }

QString NomEleve(TBaseXiAmb& ABase, uint32_t AEleve, TypeModeNomEtPrenom AMode = MNP_Nom_Prenom) {
    QString nom;
    ABase.Requetes<TRequetesVisuEleve>().NomEtPrenom(AEleve, AMode, nom);
    return nom;
}

QString NomDeClasse(TBaseXiAmb& ABase, uint32_t AClasse) {
    const TypeClasse* c = ABase.Xi<TXiClasse>().Contenu(AClasse);
    return c ? c->Nom : QString();
}

QString Jour(TDateTime ADate) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), ADate); }

QString Numero(uint32_t ANumero) { return QString::number(ANumero); }

// The student's class memberships in the order of the table's key on the
// student: by end date, then class.
TCardinalDynArray ClassesParFin(TBaseXiAmb& ABase, uint32_t AEleve) {
    TXiRelationRessourceEleve& relations = Relations(ABase);
    TCardinalDynArray numeros = relations.GetNumerosRelationsEleveDeGenre(TypeGenreRessource::Classe, AEleve);
    std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t A, uint32_t B) {
        const TypeRelationRessourceEleve* a = relations.Contenu(A);
        const TypeRelationRessourceEleve* b = relations.Contenu(B);
        if (a->DateFin != b->DateFin)
            return a->DateFin < b->DateFin;
        return a->NumeroRessource < b->NumeroRessource;
    });
    return numeros;
}

// A span of whole days, both included.
struct TJours {
    double Debut;
    double Fin;
};

// The days of AListe that are not in AEnleves.
std::vector<TJours> Soustraire(const std::vector<TJours>& AListe, const TJours& AEnleves) {
    std::vector<TJours> reste;
    for (const TJours& j : AListe) {
        if (AEnleves.Fin < j.Debut || AEnleves.Debut > j.Fin) {
            reste.push_back(j);
            continue;
        }
        if (j.Debut < AEnleves.Debut)
            reste.push_back({j.Debut, AEnleves.Debut - 1});
        if (AEnleves.Fin < j.Fin)
            reste.push_back({AEnleves.Fin + 1, j.Fin});
    }
    return reste;
}

} // namespace

// ---- Names -------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurNomPrenomEleveSansTrim::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeEleve* e = Eleves(*FBaseAmb).Contenu(ANumero);
    if (!e || (e->Nom == Trim(e->Nom) && e->Prenom == Trim(e->Prenom)))
        return nullptr;
    if (Eleves(*FBaseAmb).GetNumeroParNomPrenomDateNaissance(Trim(e->Nom), Trim(e->Prenom), e->InfoNaissance.Date))
        return GenerationErreurStandard(
            QStringLiteral("L'élève numéro ") + Numero(ANumero) + QStringLiteral(" existe déjà sans espace"), ANumero);
    return GenerationErreurStandard(QStringLiteral("Le nom ou prénom de l'élève numéro ") + Numero(ANumero) +
                                        QStringLiteral(" contient des espaces"),
                                    ANumero);
}

IPtr<IErreur> TVerificateurNomPrenomEleveSansTrim::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    TXiEleve& eleves = Eleves(*FBaseAmb);
    TOptionsVerificationArticle* options = OptionsArticle(AOptions);
    if (options && options->NombreCorrections == 1) {
        TypeEleve e;
        eleves.LireArticle(ANumero, e);
        const QString nom = Trim(e.Nom);
        const QString prenom = Trim(e.Prenom);
        QString suffixe;
        for (int i = 1; i <= 100; ++i) {
            if (!eleves.GetNumeroParNomPrenomDateNaissance(nom + suffixe, prenom + suffixe, e.InfoNaissance.Date))
                break;
            suffixe = Format(QStringLiteral("_%d"), {int64_t(i)});
        }
        e.Nom = nom + suffixe;
        e.Prenom = prenom + suffixe;
        // The student service's rewrite with every option off is a plain
        // rewrite of the record: the store's own is used here.
        eleves.Modifier(ANumero, e);
        ReTester(AOptions);
        return GenerationErreurStandard(QStringLiteral("Correction nom et prénom de l'élève numéro ") +
                                            Numero(ANumero),
                                        ANumero);
    }
    Arreter(AOptions);
    QString message = QStringLiteral("Suppression de l'élève");
    try {
        // The store's guarded deletion: a student still referred to stays.
        eleves.Supprimer(ANumero);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Suppression de l'élève %1 : %2").arg(ANumero).arg(e.Message()));
        message = QStringLiteral("Suppression impossible pour l'élève");
    }
    return GenerationErreurStandard(message + Format(QStringLiteral(" numéro %d"), {int64_t(ANumero)}), ANumero);
}

// ---- GEP division ------------------------------------------------------------------------

IPtr<IErreur> TVerificateurDivisionGEPDEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeEleve* e = Eleves(*FBaseAmb).Contenu(ANumero);
    if (!e || e->NomDivisionGEP.isEmpty())
        return nullptr;
    TXiDivisionGEP& divisions = FBaseAmb->Xi<TXiDivisionGEP>();
    if (divisions.GetNumeroParNomEtPartie(e->NomDivisionGEP, false) ||
        divisions.GetNumeroParNomEtPartie(e->NomDivisionGEP, true))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("NomDivisionGEP incorrect pour l'élève numéro ") + Numero(ANumero),
                                    ANumero);
}

void TVerificateurDivisionGEPDEleve::CorrigerArticle(void* AArticle) {
    static_cast<TypeEleve*>(AArticle)->NomDivisionGEP.clear();
}

// ---- Classes -----------------------------------------------------------------------------

IPtr<IErreur> TVerificateurClasseDEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    FTableauRelations = TCardinalDynArray();
    if (!Eleves(*FBaseAmb).ExisteArticle(ANumero))
        return nullptr;
    TXiRelationRessourceEleve& relations = Relations(*FBaseAmb);
    const TCardinalDynArray classes = ClassesParFin(*FBaseAmb, ANumero);
    std::vector<uint32_t> marquees;
    for (size_t i = 1; i < classes.size(); ++i) {
        if (relations.Contenu(classes[i - 1])->DateFin < relations.Contenu(classes[i])->DateDebut)
            continue;
        for (uint32_t n : {classes[i - 1], classes[i]})
            if (std::find(marquees.begin(), marquees.end(), n) == marquees.end())
                marquees.push_back(n);
    }
    if (marquees.empty())
        return nullptr;
    std::sort(marquees.begin(), marquees.end());
    FTableauRelations = TCardinalDynArray(std::span<const uint32_t>(marquees));
    QString texte = QStringLiteral("L'élève ") + NomEleve(*FBaseAmb, ANumero, MNP_Nom_Prenoms) +
                    QStringLiteral(" est dans plusieurs classes à la même date : ");
    for (uint32_t n : FTableauRelations) {
        const TypeRelationRessourceEleve* r = relations.Contenu(n);
        texte = Format(QStringLiteral("%s %s Relation %d : %s - %s : %s"),
                       {texte, cSautDeLigne, int64_t(n), DateToStr(r->DateDebut), DateToStr(r->DateFin),
                        NomDeClasse(*FBaseAmb, r->NumeroRessource)});
    }
    return GenerationErreurStandard(texte, ANumero);
}

IPtr<IErreur> TVerificateurClasseDEleve::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    // The correction asks for a re-test; one that never cures gives up.
    if (CorrectionsEpuisees(AOptions))
        return nullptr;
    IPtr<IServiceRelationRessourceEleveAmb> service = ServiceDeBase<IServiceRelationRessourceEleveAmb>(*FBaseAmb);
    TXiRelationRessourceEleve& relations = Relations(*FBaseAmb);
    const TParametresAnnee& annee = FBaseAmb->ParametresAnnee();
    const QString eleve = NomEleve(*FBaseAmb, ANumero);
    QStringList echecs;
    auto echec = [&](const char* AOperation, const TypeRelationRessourceEleve& ARelation) {
        echecs << Format(QStringLiteral("Une erreur est survenue lors de la %s de l'appartenance de l'élève %s à la "
                                        "classe %s (%s - %s)."),
                         {QString::fromUtf8(AOperation), eleve, NomDeClasse(*FBaseAmb, ARelation.NumeroRessource),
                          Jour(ARelation.DateDebut), Jour(ARelation.DateFin)});
    };

    struct TRestante {
        uint32_t Numero;
        TypeRelationRessourceEleve Relation;
        std::vector<TJours> Jours;
    };
    std::vector<TRestante> restantes;
    for (uint32_t n : FTableauRelations) {
        TypeRelationRessourceEleve r;
        if (!relations.LireArticleSiExiste(n, r))
            continue;
        // An open end stays within the year: such a membership is cut like the others.
        const bool dansAnnee = r.DateDebut >= annee.PremiereDate() &&
                               (r.DateFin <= annee.DerniereDate() || TXiRelationRessourceEleve::EstDateFinOuverte(r.DateFin));
        if (dansAnnee) {
            restantes.push_back({n, r, {{std::floor(r.DateDebut), std::floor(r.DateFin)}}});
            continue;
        }
        try {
            service->Detruire(n);
        } catch (const Exception&) {
            echec("suppression", r);
        }
    }
    if (!restantes.empty()) {
        // Shorter first; on (nearly) equal lengths, the earlier end first.
        auto avant = [](const TRestante& A, const TRestante& B) {
            const double duree = std::trunc((A.Relation.DateFin - A.Relation.DateDebut) -
                                            (B.Relation.DateFin - B.Relation.DateDebut));
            if (duree != 0)
                return duree < 0;
            return std::trunc(A.Relation.DateFin - B.Relation.DateFin) < 0;
        };
        // Insertion sort: stable, and sound with a key that rounds.
        for (size_t i = 1; i < restantes.size(); ++i)
            for (size_t j = i; j > 0 && avant(restantes[j], restantes[j - 1]); --j)
                std::swap(restantes[j], restantes[j - 1]);
        for (size_t i = 0; i < restantes.size(); ++i)
            for (const TJours& jours : restantes[i].Jours)
                for (size_t k = i + 1; k < restantes.size(); ++k)
                    restantes[k].Jours = Soustraire(restantes[k].Jours, jours);

        for (size_t i = 1; i < restantes.size(); ++i) {
            const TRestante& r = restantes[i];
            if (r.Jours.empty()) {
                try {
                    service->Detruire(r.Numero);
                } catch (const Exception&) {
                    echec("suppression", r.Relation);
                }
                continue;
            }
            // A bound kept as it was keeps its stored value (an open end stays open).
            auto date = [](double AJour, TDateTime AOrigine) {
                return AJour == std::floor(AOrigine) ? AOrigine : AJour;
            };
            try {
                TypeRelationRessourceEleve modifiee = r.Relation;
                modifiee.DateDebut = date(r.Jours[0].Debut, r.Relation.DateDebut);
                modifiee.DateFin = date(r.Jours[0].Fin, r.Relation.DateFin);
                service->Modifier(r.Numero, modifiee);
                for (size_t k = 1; k < r.Jours.size(); ++k) {
                    uint32_t cree = 0;
                    service->CreerAvecDates(r.Relation.NumeroRessource, r.Relation.GenreRessource, ANumero,
                                            date(r.Jours[k].Debut, r.Relation.DateDebut),
                                            date(r.Jours[k].Fin, r.Relation.DateFin), cree);
                }
            } catch (const Exception&) {
                echec("modification", r.Relation);
            }
        }
    }
    ReTester(AOptions);
    if (echecs.isEmpty())
        return nullptr;
    return GenerationErreurStandard(echecs.join(cSautDeLigne), ANumero);
}

IPtr<IErreur> TVerificateurClasseDElevePourPatch::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    TXiRelationRessourceEleve& relations = Relations(*FBaseAmb);
    std::vector<uint32_t> unJour;
    for (uint32_t n : FTableauRelations) {
        const TypeRelationRessourceEleve* r = relations.Contenu(n);
        if (r && std::trunc(r->DateFin - r->DateDebut) == 0)
            unJour.push_back(n);
    }
    QString message;
    if (unJour.size() == FTableauRelations.size()) {
        message = QStringLiteral("Toutes les relations peuvent être supprimées.");
    } else if (unJour.empty()) {
        message = QStringLiteral("Aucune relations ne peut être supprimées.");
    } else {
        try {
            ServiceDeBase<IServiceRelationRessourceEleveAmb>(*FBaseAmb)->DetruireTableau(unJour,
                                                                                       OOT_ContinuerSiErreur);
            message = Format(QStringLiteral("Suppression de %d relations."), {int64_t(unJour.size())});
            if (FTableauRelations.size() - unJour.size() > 1)
                message += QStringLiteral(" ") + QStringLiteral("Correction partiel du problème.");
        } catch (const Exception&) {
            message = QStringLiteral("Erreur survenue lors de la suppression des relations");
        }
    }
    return GenerationErreurStandard(message, ANumero);
}

// ---- Leaving date ------------------------------------------------------------------------

IPtr<IErreur> TVerificateurDateSortieEtabDEleve::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeEleve* e = Eleves(*FBaseAmb).Contenu(ANumero);
    if (!e)
        return GenerationErreurStandard(QStringLiteral("Article inexistant"), ANumero);
    if (e->DateSortieEtablissement <= 0)
        return nullptr;
    const TParametresAnnee& annee = FBaseAmb->ParametresAnnee();
    TXiRelationRessourceEleve& relations = Relations(*FBaseAmb);
    TDateTime derniereSortie = 0;
    for (uint32_t n : relations.GetNumerosRelationsEleveDeGenre(TypeGenreRessource::Classe, ANumero)) {
        const TypeRelationRessourceEleve* r = relations.Contenu(n);
        if (r->DateDebut <= annee.DerniereDate() && r->DateFin >= annee.PremiereDate())
            derniereSortie = std::max(derniereSortie, r->DateFin);
    }
    if (e->DateSortieEtablissement >= derniereSortie)
        return nullptr;
    return GenerationErreurStandard(
        Format(QStringLiteral("La date de sortie de l'établissement de l'élève %s (%s) est différente de celle de "
                              "sortie de la dernière classe de l'élève (%s)."),
               {NomEleve(*FBaseAmb, ANumero), DateToStr(e->DateSortieEtablissement), DateToStr(derniereSortie)}),
        ANumero);
}

IPtr<IErreur> TVerificateurDateSortieEtabDEleve::Corriger(uint32_t, IOptionsVerification* AOptions) {
    // Carrying the leaving date over to the student's memberships waits for
    // the student service; until then the finding is only reported.
    Arreter(AOptions);
    return nullptr;
}

// ---- Logins ------------------------------------------------------------------------------

void TCorrecteurAuthentifiantDEleve::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    if (FNomChamp != QLatin1String("NumeroAuthentifiant") && FNomChamp != QLatin1String("NumeroAuthentifiantENT"))
        return;
    // Giving the student a fresh login of the field's kind waits for the
    // student service: the broken reference is reported as not corrected.
    AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
}

// ---- Verifier ----------------------------------------------------------------------------

void TVerificateurEleve_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    auto zero = [this](const char* AChamp) {
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(QString::fromLatin1(AChamp), 0u)));
    };
    for (const char* champ : {"NumeroCivilite", "InfoNaissance.NumeroVilleNaissance", "InfoNaissance.NumeroPaysNat",
                              "InfoNaissance.NumeroPaysNaissance", "NumeroCoordonnees", "ScolariteActive.NumeroMEF",
                              "ScolariteActive.NumeroRegimeEleve"})
        zero(champ);
    TBaseXiAmb* base = dynamic_cast<TBaseXiAmb*>(FBaseXi);
    DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(
        QStringLiteral("ScolariteActive.NumeroRegimeSortie"),
        base ? base->Xi<TXiRegimeSortie>().NumeroRegimeSortieParDefaut() : 0u)));
    for (const char* champ :
         {"ScolariteActive.NumeroStatutEleve", "ScolaritePrecedente.NumeroMEF", "ScolaritePrecedente.NumeroStatutEleve",
          "ScolaritePrecedente.NumeroEtablissement", "NumeroDefautEtablissementBase", "NumeroDernierEtablissement",
          "NumeroProvenance", "NumeroMotifDeSortie", "NumeroExamenScolaire", "NumeroDossierMedical"})
        zero(champ);
    for (const char* champ : {"NumeroAuthentifiant", "NumeroAuthentifiantENT"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurAuthentifiantDEleve>(QString::fromLatin1(champ))));
    for (const char* champ : {"NumeroAuthentifiantCAS", "NumeroAuthentifiantIManuel", "NumeroAuthentifiantImportENT",
                              "NumeroCompagnieAssurance", "NumeroMutuelle", "NumeroRaisonNonCotisationMutuelle",
                              "NumeroEleveGEP", "NumeroRudaVur", "NumeroFichierExternePhoto"})
        zero(champ);
}

void TVerificateurEleve::AjouterVerificateurs() {
    TVerificateurEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurNomPrenomEleveSansTrim>());
    AjouterVerificationArticle(std::make_unique<TVerificateurDivisionGEPDEleve>());
    AjouterVerificationArticle(std::make_unique<TVerificateurClasseDEleve>());
    AjouterVerificationArticle(std::make_unique<TVerificateurDateSortieEtabDEleve>());
}

void TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(TBaseXiAmb* ABase,
                                                                              IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurClasseDElevePourPatch>());
    CorrigerUnitaireSansException<TVerificateurEleve>(ABase, ABase ? &Eleves(*ABase) : nullptr, AErreurMere,
                                                      std::move(verifications));
}

} // namespace vsm
