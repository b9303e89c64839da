#include "services/structure/ImplServiceAmb_Classe.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "services/grades/IServiceCoefficientGeneral.h"
#include "services/grades/IServiceEvaluation.h"
#include "model/settings/ParametresConfiguration.h"
#include "services/structure/IServicePartieDeClasse.h"
#include "services/structure/IServicePartition.h"
#include "services/structure/IServiceRelationPeriodeNotationClasse.h"
#include "services/structure/ServicesStructure.h"

namespace vsm {

TServiceClasse::TServiceClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FClasses(ABase->Xi<TXiClasse>()),
      FContraintes(ABase->Xi<TXiContraintesClasse>()), FNiveaux(ABase->Xi<TXiNiveau>()) {}

void TServiceClasse::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceClasse>();
    TXiClientServeur_* classes = &FClasses;
    // AContraintesClasse keeps the record serializer of the description: the
    // tables do not offer their stored layout to the invocation layer yet.
    LierNumerosArticles(info.get(),
                        {
                            {"Creer", "ANumeroCree", classes},
                            {"CreerInfosCompletAvecContraintes", "ANumeroCree", classes},
                            {"CreerInfosCompletAvecContraintes", "ANumeroCalendrierPreferentiel",
                             FBaseAmb->TableDeNom("Calendrier")},
                            {"CreerInfosCompletAvecContraintes", "ANumeroNiveau", &FNiveaux},
                            {"CreerInfosCompletAvecContraintes", "ANumeroProfPrincipal", FBaseAmb->TableDeNom("Professeur")},
                            {"CreerInfosCompletAvecContraintes", "ANumeroProfPrincipal2",
                             FBaseAmb->TableDeNom("Professeur")},
                            {"CreerInfosCompletAvecContraintes", "ANumeroDivisionGEP", FBaseAmb->TableDeNom("DivisionGEP")},
                            {"CreerInfosCompletAvecContraintes", "ANumeroEtablissementBase",
                             FBaseAmb->TableDeNom("EtablissementBase")},
                            {"Supprimer", "ANumeroClasse", classes},
                            {"SupprimerTableau", "ATableauClasses.Elements", classes},
                        });
    AjouterProxyGenerique(info, 10);
}

// ---- Creation ----------------------------------------------------------------

void TServiceClasse::Creer(const QString& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        TypeClasse classe;
        FClasses.InitialiserArticle(classe);
        classe.Nom = ANom;
        TypeContraintesClasse contraintes;
        FContraintes.InitialiserArticle(contraintes);
        classe.NumeroContraintes = FContraintes.Creer(contraintes);
        ANumeroCree = CreerClasse(classe, ACreationClasseParDefaut);
    });
}

void TServiceClasse::CreerInfosCompletAvecContraintes(
    const QString& ANom, const QString& AInfos, uint32_t AEffectif, uint32_t ANumeroCalendrierPreferentiel,
    uint32_t ANumeroNiveau, uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2, uint32_t ANumeroDivisionGEP,
    const QString& ANomDivisionGEP, uint32_t ANumeroEtablissementBase, TColor ACouleur,
    TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation, uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        TypeClasse classe;
        FClasses.InitialiserArticle(classe);
        classe.Nom = ANom;
        classe.Infos = AInfos;
        classe.Effectif = AEffectif;
        classe.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel;
        classe.NumeroNiveau = ANumeroNiveau;
        classe.NumeroProfPrincipal = ANumeroProfPrincipal;
        classe.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
        classe.NumeroDivisionGEP = ANumeroDivisionGEP;
        classe.NomDivisionGEP = ANomDivisionGEP;
        classe.NumeroEtablissementBase = ANumeroEtablissementBase;
        classe.Couleur = ACouleur;
        classe.GenreNotation = AGenreNotation;
        classe.NumeroContraintes = FContraintes.Creer(AContraintesClasse);
        ANumeroCree = CreerClasse(classe, false);
    });
}

uint32_t TServiceClasse::NiveauDuNom(const QString& ANom) {
    if (const uint32_t standard = FNiveaux.GetNiveauStandardDeLibelle(ANom))
        return standard;
    if (ANom.isEmpty())
        return 0;
    return FNiveaux.GetNumeroParLibelle(ANom.left(1));
}

uint32_t TServiceClasse::CreerClasse(TypeClasse& AClasse, bool ACreationClasseParDefaut) {
    uint32_t numero = 0;
    ExecuterEnTransaction([&] {
        // A former-year class of the same name hands its history over to the
        // new class once the history and class-history services exist; until
        // then its history stays with the class-history record.
        if (AClasse.NumeroNiveau == 0)
            // A name that designates no existing level leaves the class without
            // one until the level service can create it.
            AClasse.NumeroNiveau = NiveauDuNom(AClasse.Nom);
        if (AClasse.DatePublierBrevet == 0)
            AClasse.DatePublierBrevet = FClasses.GetDatePublierBrevetParDefaut(AClasse);
        numero = FClasses.Creer(AClasse);
        if (!ACreationClasseParDefaut) {
            // The copy of the built-in class's availabilities and the
            // class-subject constraints come with the availability and
            // class-subject constraint services.
        }
        IPtr<IServiceRelationPeriodeNotationClasse> periodes =
            ServiceRequis<IServiceRelationPeriodeNotationClasse>(ListeProxies());
        uint32_t relation = 0;
        periodes->Creer(0, numero, relation);
        for (const uint32_t periode : FBaseAmb->Xi<TXiPeriodeNotation>().Numeros())
            periodes->Creer(periode, numero, relation);
        // The links to the competence pillars of the level come with the
        // class-pillar relation service.
        if (!ACreationClasseParDefaut) {
            // The link of every staff member comes with the staff-resource
            // relation service.
        }
    });
    return numero;
}

// ---- Deletion ----------------------------------------------------------------

void TServiceClasse::Supprimer(uint32_t ANumeroClasse) {
    ExecuterEnTransaction([&] {
        VerifierArticleSupprimable(&FClasses, ANumeroClasse);
        TypeClasse classe;
        FClasses.LireArticle(ANumeroClasse, classe);

        // Records whose service does not exist yet are not removed here: while
        // one refers to the class, the store refuses the final deletion and
        // nothing is deleted (family, class-MEF, public news and event
        // relations, coefficient sets, class simulations, subject services).

        TCardinalDynArray coefficients;
        FBaseAmb->Xi<TXiCoefficientGeneral>().GetNumerosDeClasse(ANumeroClasse, coefficients);
        if (!coefficients.empty()) {
            IPtr<IServiceCoefficientGeneral> service = ServiceRequis<IServiceCoefficientGeneral>(ListeProxies());
            for (const uint32_t n : coefficients)
                service->Supprimer(n);
        }

        std::vector<uint32_t> relationsPeriodes;
        const TXiRelationPeriodeNotationClasse& relations = FBaseAmb->Xi<TXiRelationPeriodeNotationClasse>();
        for (const uint32_t n : relations.Numeros())
            if (relations.Contenu(n)->NumeroClasse == ANumeroClasse)
                relationsPeriodes.push_back(n);
        if (!relationsPeriodes.empty()) {
            IPtr<IServiceRelationPeriodeNotationClasse> service =
                ServiceRequis<IServiceRelationPeriodeNotationClasse>(ListeProxies());
            for (const uint32_t n : relationsPeriodes)
                service->Supprimer(n);
        }

        // Internship-session and class-pillar relations: their services do not
        // exist yet.

        // Evaluations that cannot be deleted do not stop the class deletion.
        const TCardinalDynArray evaluations =
            FBaseAmb->Xi<TXiEvaluation>().ListerParRessource(ANumeroClasse, TypeGenreRessource::Classe);
        if (!evaluations.empty())
            ServiceRequis<IServiceEvaluation>(ListeProxies())
                ->SupprimerTableau(std::vector<uint32_t>(evaluations.begin(), evaluations.end()), OOT_ContinuerSiErreur);

        // Correspondences, the move of the class's history to a class-history
        // record, class-subject constraints and availabilities: their services
        // do not exist yet.

        // The partitions with their class parts, then the class parts without partition.
        const bool gestionParEleves = FBaseAmb->ParametresConfiguration().GestionParEleves();
        TCardinalDynArray partitions;
        FBaseAmb->Xi<TXiPartition>().GetNumerosDeClasse(ANumeroClasse, partitions);
        if (!partitions.empty())
            ServiceRequis<IServicePartition>(ListeProxies())
                ->SupprimerTableau(std::vector<uint32_t>(partitions.begin(), partitions.end()), gestionParEleves,
                                   OOT_AnnulerSiErreur);
        TCardinalDynArray parties;
        FBaseAmb->Xi<TXiPartieDeClasse>().GetNumerosDeClasse(ANumeroClasse, parties);
        if (!parties.empty())
            ServiceRequis<IServicePartieDeClasse>(ListeProxies())
                ->SupprimerTableau(std::vector<uint32_t>(parties.begin(), parties.end()), gestionParEleves,
                                   OOT_AnnulerSiErreur);

        // Still left to their services once they exist: subject-flexibility,
        // class-subject and group-component relations,
        // the students' stays (membership-management service), class councils,
        // parent-meeting sessions, violations, publications, room-group
        // priorities, absences, staff-resource relations, optimisation
        // preferences, courses, resource modifications, appreciations,
        // restricted-team exclusions and digital-textbook relations.

        FClasses.Supprimer(ANumeroClasse);
        if (classe.NumeroContraintes != 0 && FContraintes.ExisteArticle(classe.NumeroContraintes))
            FContraintes.Supprimer(classe.NumeroContraintes);
    });
}

IPtr<IResultat> TServiceClasse::SupprimerTableau(const std::vector<uint32_t>& ATableauClasses,
                                                 TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FClasses, ATableauClasses, AOption,
                              [this](uint32_t ANumero) { Supprimer(ANumero); });
}

IPtr<IResultat> TServiceClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
    return vsm::SupprimerToutes(FClasses, AOption,
                                [this](const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOptionTableau) {
                                    return SupprimerTableau(ANumeros, AOptionTableau);
                                });
}

} // namespace vsm
