#include "services/grades/ImplServiceAmb_Devoir.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/DateTime.h"
#include "services/grades/IServiceNoteDEleve.h"
#include "services/grades/IServiceRelationDevoirService.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

using namespace UtilitairesCalculNote;

namespace {

// The grade product of a value by a coefficient, as a long code.
uint32_t Produit(uint16_t AValeur, uint16_t ACoefficient) { return MultiplierNotes(AValeur, ACoefficient); }

// One running sum of a teacher's statistics: the share of an assessment of
// coefficient c moves from AAncienne (0 = no share) to ANouvelle (0 = none).
uint32_t Remplacer(uint32_t ASomme, uint32_t AAncienne, uint32_t ANouvelle) {
    return AjouterNotesLongues(EcartNotesLongues(ASomme, AAncienne), ANouvelle);
}

} // namespace

TServiceDevoir::TServiceDevoir(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FClasses(ABase->Xi<TXiClasse>()),
      FDevoirs(ABase->Xi<TXiDevoir>()), FNotes(ABase->Xi<TXiNoteDEleve>()), FPeriodes(ABase->Xi<TXiPeriodeNotation>()),
      FLiens(ABase->Xi<TXiRelationDevoirService>()), FPeriodesClasses(ABase->Xi<TXiRelationPeriodeNotationClasse>()),
      FStatistiques(ABase->Xi<TXiRelationProfMetaMatiere>()), FServices(ABase->Xi<TXiService>()) {}

void TServiceDevoir::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceDevoir>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    // The whole-article arguments (ADevoir of CreerSurModele and Modifier)
    // keep the record serializer of the description: the tables do not offer
    // their stored layout to the invocation layer yet.
    numero("CreerSurModele", "ANumeroCree", &FDevoirs);
    numero("CreerSimple", "ANumeroService", &FServices);
    numero("CreerSimple", "ANumeroCree", &FDevoirs);
    numero("Creer", "ANumeroService", &FServices);
    numero("Creer", "ATableauServices.Elements", &FServices);
    numero("Creer", "ATableauPeriodesNotation1.Elements", &FPeriodes);
    numero("Creer", "ATableauPeriodesNotation2.Elements", &FPeriodes);
    numero("Creer", "ANumeroCree", &FDevoirs);
    numero("Modifier", "ANumeroDevoir", &FDevoirs);
    numero("ModifierService", "ANumeroDevoir", &FDevoirs);
    numero("ModifierService", "ANumeroService", &FServices);
    for (const char* operation : {"ModifierDate", "Antidate"})
        numero(operation, "ANumeroDevoir", &FDevoirs);
    numero("AntidateTableau", "ATableauDevoirs.Elements", &FDevoirs);
    for (const char* operation :
         {"ModifierDatePublication", "ModifierDateDevoirEtDatePublication", "ModifierCoefficient",
          "ModifierCommentaire", "ModifierBareme", "ModifierRamenerSur20", "ModifierModificationClient"})
        numero(operation, "ANumeroDevoir", &FDevoirs);
    numero("ModifierModificationClientTableau", "ATableauDevoirs.Elements", &FDevoirs);
    numero("ModifierFaculatif", "ANumeroDevoir", &FDevoirs);
    numero("ModifierFacultatifTableau", "ATableauDevoirs.Elements", &FDevoirs);
    numero("ModifierVerrouillage", "ANumeroDevoir", &FDevoirs);
    numero("ModifierVerrouillageTableau", "ATableauDevoirs.Elements", &FDevoirs);
    numero("ModifierPeriode", "ANumeroDevoir", &FDevoirs);
    numero("ModifierPeriode", "ANumeroPeriodeNotation", &FPeriodes);
    numero("ModifierPeriodeTableau", "ATableauDevoirs.Elements", &FDevoirs);
    numero("ModifierPeriodeTableau", "ANumeroPeriodeNotation", &FPeriodes);
    numero("ModifierParametrage", "ANumeroDevoir", &FDevoirs);
    numero("ModifierParametrage", "ATableauServices.Elements", &FServices);
    numero("ModifierParametrage", "ATableauPeriodesNotation1.Elements", &FPeriodes);
    numero("ModifierParametrage", "ATableauPeriodesNotation2.Elements", &FPeriodes);
    for (const char* operation : {"CalculerMoyenneEtEcartType", "Supprimer"})
        numero(operation, "ANumeroDevoir", &FDevoirs);
    numero("SupprimerTableau", "ATableauDevoirs.Elements", &FDevoirs);
    numero("ModifierAPSA", "ANumeroDevoir", &FDevoirs);
    numero("ModifierAPSATableau", "ATableauDevoirs.Elements", &FDevoirs);
    AjouterProxyGenerique(info, 10);
}

// ---- reading and writing

TypeDevoir TServiceDevoir::Lire(uint32_t ANumeroDevoir) const {
    TypeDevoir devoir;
    FDevoirs.LireArticle(ANumeroDevoir, devoir);
    return devoir;
}

void TServiceDevoir::Ecrire(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) {
    const TypeDevoir stocke = Lire(ANumeroDevoir);
    ADevoir.Ident = stocke.Ident;
    ADevoir.DateCreation = stocke.DateCreation;
    ADevoir.DateDevoir = DateOf(ADevoir.DateDevoir);
    if (stocke.DateOrigine > 0.0 && ADevoir.DateDevoir != stocke.DateDevoir)
        ADevoir.DateOrigine = 0.0;
    FDevoirs.Modifier(ANumeroDevoir, ADevoir);
}

uint32_t TServiceDevoir::PremierService(uint32_t ANumeroDevoir) const {
    TCardinalDynArray liens;
    FLiens.ListerRelationsDeDevoir(ANumeroDevoir, liens);
    if (liens.empty())
        return 0;
    TypeRelationDevoirService lien;
    FLiens.LireArticle(liens[0], lien);
    return lien.NumeroService;
}

// ---- locks and statistics articles

// Stand-in for the grading-service queries' closing test: the class of a
// class service, the classes of a group service's per-class services.
bool TServiceDevoir::NoteClotureePourService(uint32_t ANumeroPeriode, uint32_t ANumeroService) const {
    if (ANumeroPeriode == 0 || !FServices.ExisteArticle(ANumeroService))
        return false;
    const uint32_t classe = FServices.Contenu(ANumeroService)->NumeroClasse;
    if (classe > 0)
        return FPeriodesClasses.EstNoteCloturee(ANumeroPeriode, classe);
    TCardinalDynArray parties;
    FServices.GetNumerosServicesParties(ANumeroService, parties);
    for (const uint32_t partie : parties) {
        const uint32_t classePartie = FServices.Contenu(partie)->NumeroClasse;
        if (classePartie > 0 && FPeriodesClasses.EstNoteCloturee(ANumeroPeriode, classePartie))
            return true;
    }
    return false;
}

bool TServiceDevoir::NotesVerrouillees(uint32_t ANumeroDevoir) const {
    if (Lire(ANumeroDevoir).Verrouille)
        return true;
    TCardinalDynArray liens;
    FLiens.ListerRelationsDeDevoir(ANumeroDevoir, liens);
    for (const uint32_t numero : liens) {
        const TypeRelationDevoirService* lien = FLiens.Contenu(numero);
        if (NoteClotureePourService(lien->NumeroPeriodeNotationPrincipale, lien->NumeroService) ||
            NoteClotureePourService(lien->NumeroPeriodeNotationSecondaire, lien->NumeroService))
            return true;
    }
    return false;
}

uint32_t TServiceDevoir::NiveauDuService(uint32_t ANumeroService) const {
    const uint32_t classe = FServices.Contenu(ANumeroService)->NumeroClasse;
    if (classe > 0)
        return FClasses.ExisteArticle(classe) ? FClasses.Contenu(classe)->NumeroNiveau : 0;
    // The level of a group service (the single level of its students over the
    // year) comes with the group queries, not built yet: unknown here.
    return 0;
}

uint32_t TServiceDevoir::ArticleStatistiques(uint32_t ANumeroDevoir, bool ACreer) {
    const uint32_t service = PremierService(ANumeroDevoir);
    if (service == 0 || !FServices.ExisteArticle(service))
        return 0;
    const uint32_t professeur = FServices.Contenu(service)->NumeroProfesseur;
    const uint32_t metaMatiere = FServices.GetNumeroMetaMatiere(service);
    const uint32_t niveau = NiveauDuService(service);
    const uint32_t numero = FStatistiques.ChercherRelation(metaMatiere, niveau, professeur);
    if (numero != 0 || !ACreer)
        return numero;
    // An article is only made for a complete key: a service whose teacher,
    // subject group or level is not known keeps no running sums, rather than
    // having every grade entry refused. The article is written straight to
    // its table, as the teacher-statistics service would.
    if (!FBaseAmb->Xi<TXiProfesseur>().ExisteArticle(professeur) ||
        !FBaseAmb->Xi<TXiMetaMatiere>().ExisteArticle(metaMatiere) || !FBaseAmb->Xi<TXiNiveau>().ExisteArticle(niveau))
        return 0;
    TypeRelationProfMetaMatiere article;
    FStatistiques.InitialiserArticle(article);
    article.NumeroProfesseur = professeur;
    article.NumeroMetaMatiere = metaMatiere;
    article.NumeroNiveau = niveau;
    return FStatistiques.Creer(article);
}

// ---- creation

void TServiceDevoir::CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) {
    ADevoir.DateDevoir = DateOf(ADevoir.DateDevoir);
    ANumeroCree = FDevoirs.Creer(ADevoir);
}

void TServiceDevoir::CreerSimple(uint32_t ANumeroService, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                                 bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                                 bool ARamenerSur20, double ADatePublication, uint32_t& ANumeroCree) {
    FServices.VerifierArticle(ANumeroService);
    TypeDevoir devoir;
    FDevoirs.InitialiserArticle(devoir);
    devoir.NumeroService = ANumeroService;
    devoir.DateDevoir = DateOf(ADateDevoir);
    devoir.Coefficient = ACoefficient;
    devoir.Verrouille = AVerrouille;
    devoir.Facultatif = AFacultatif;
    devoir.Bonus = ABonus;
    devoir.Commentaire = ACommentaire;
    devoir.Bareme = ABareme;
    devoir.RamenerSur20 = ARamenerSur20;
    devoir.DateCreation = Now();
    devoir.DatePublication = ADatePublication;
    // A creation instant unique within the service, moved on without waiting.
    FDevoirs.RendreDateCreationUnique(devoir, 0);
    ANumeroCree = FDevoirs.Creer(devoir);
}

void TServiceDevoir::Creer(uint32_t ANumeroService, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                           bool ARamenerSur20, double ADatePublication, uint32_t ANombreServices,
                           const std::vector<uint32_t>& ATableauServices,
                           const std::vector<uint32_t>& ATableauPeriodesNotation1,
                           const std::vector<uint32_t>& ATableauPeriodesNotation2, uint32_t& ANumeroCree) {
    uint32_t numero = 0;
    ExecuterEnTransaction([&] {
        VerifierTailleTableau(ATableauServices, ANombreServices, "ATableauServices");
        VerifierTailleTableau(ATableauPeriodesNotation1, ANombreServices, "ATableauPeriodesNotation1");
        VerifierTailleTableau(ATableauPeriodesNotation2, ANombreServices, "ATableauPeriodesNotation2");
        FServices.VerifierArticle(ANumeroService);
        CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
                    ARamenerSur20, ADatePublication, numero);
        IPtr<IServiceRelationDevoirService> liens = ServiceRequis<IServiceRelationDevoirService>(ListeProxies());
        for (uint32_t i = 0; i < ANombreServices; ++i) {
            uint32_t lien = 0;
            liens->AffecterDevoirAuService(numero, ATableauServices[i], ATableauPeriodesNotation1[i],
                                           ATableauPeriodesNotation2[i], lien);
        }
        CalculerMoyenneEtEcartType(numero);
    });
    ANumeroCree = numero;
}

// ---- settings

void TServiceDevoir::Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) { Ecrire(ANumeroDevoir, ADevoir); }

void TServiceDevoir::ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
    FServices.VerifierArticle(ANumeroService);
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.NumeroService = ANumeroService;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::ModifierDate(uint32_t ANumeroDevoir, double ADate) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.DateDevoir = DateOf(ADate);
    devoir.DateOrigine = 0.0;
    if (devoir.DatePublication < ADate)
        devoir.DatePublication = ADate;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::Antidate(uint32_t ANumeroDevoir, double ADate) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    if (devoir.DateOrigine == 0.0)
        devoir.DateOrigine = devoir.DateDevoir;
    devoir.DateDevoir = DateOf(ADate);
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

IPtr<IResultat> TServiceDevoir::AntidateTableau(const std::vector<uint32_t>& ATableauDevoirs, double ADate,
                                                TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
                              [&](uint32_t ANumero) { Antidate(ANumero, ADate); });
}

void TServiceDevoir::ModifierDatePublication(uint32_t ANumeroDevoir, double ADatePublication) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.DatePublication = ADatePublication;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, double ADateDevoir,
                                                         double ADatePublication) {
    VerifierArticleModifiable(&FDevoirs, ANumeroDevoir);
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.DateDevoir = DateOf(ADateDevoir);
    devoir.DatePublication = ADatePublication;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) {
    ExecuterEnTransaction([&] {
        TypeDevoir devoir = Lire(ANumeroDevoir);
        if (NotesVerrouillees(ANumeroDevoir) || ACoefficient == devoir.Coefficient)
            return;
        TCardinalDynArray notes;
        FNotes.ListerNotesDeDevoir(ANumeroDevoir, notes);
        if (!notes.empty() && EstNoteNumerique(devoir.Moyenne)) {
            // An assessment with grades and no link to a live service has no
            // place in the running sums: refused.
            FServices.VerifierArticle(PremierService(ANumeroDevoir));
            const uint32_t numero = ArticleStatistiques(ANumeroDevoir, true);
            if (numero != 0) {
                TypeRelationProfMetaMatiere stats;
                FStatistiques.LireArticle(numero, stats);
                const uint16_t ancien = devoir.Coefficient;
                const uint16_t nouveau = ACoefficient;
                if (stats.Coefficients == ancien) {
                    stats.Moyennes = Produit(devoir.Moyenne, nouveau);
                    stats.EcartsSup = Produit(devoir.EcartSup, nouveau);
                    stats.EcartsInf = Produit(devoir.EcartInf, nouveau);
                    stats.Coefficients = nouveau;
                } else {
                    stats.Moyennes =
                        Remplacer(stats.Moyennes, Produit(devoir.Moyenne, ancien), Produit(devoir.Moyenne, nouveau));
                    stats.EcartsSup =
                        Remplacer(stats.EcartsSup, Produit(devoir.EcartSup, ancien), Produit(devoir.EcartSup, nouveau));
                    stats.EcartsInf =
                        Remplacer(stats.EcartsInf, Produit(devoir.EcartInf, ancien), Produit(devoir.EcartInf, nouveau));
                    stats.Coefficients = Remplacer(stats.Coefficients, ancien, nouveau);
                }
                FStatistiques.Modifier(numero, stats);
            }
        }
        devoir.Coefficient = ACoefficient;
        FDevoirs.Modifier(ANumeroDevoir, devoir);
    });
}

void TServiceDevoir::ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.Commentaire = ACommentaire;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) {
    ExecuterEnTransaction([&] {
        TypeDevoir devoir = Lire(ANumeroDevoir);
        TCardinalDynArray notes;
        FNotes.ListerNotesDeDevoir(ANumeroDevoir, notes);
        IPtr<IServiceNoteDEleve> service;
        for (const uint32_t numero : notes) {
            const uint16_t note = FNotes.Contenu(numero)->Note;
            if (!EstNoteNumerique(note) || note <= ABareme)
                continue;
            if (!service)
                service = ServiceRequis<IServiceNoteDEleve>(ListeProxies());
            service->ModifierValeur(numero, ABareme, false);
        }
        devoir.Bareme = ABareme;
        FDevoirs.Modifier(ANumeroDevoir, devoir);
    });
}

void TServiceDevoir::ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.RamenerSur20 = ARamenerSur20;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

void TServiceDevoir::ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.ModificationClient = AModificationClient;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

IPtr<IResultat> TServiceDevoir::ModifierModificationClientTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                                  bool AModificationClient,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
                              [&](uint32_t ANumero) { ModifierModificationClient(ANumero, AModificationClient); });
}

void TServiceDevoir::ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.Facultatif = AFacultatif;
    devoir.Bonus = AEstBonus;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

IPtr<IResultat> TServiceDevoir::ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                          bool AFacultatif, bool AEstBonus,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
                              [&](uint32_t ANumero) { ModifierFaculatif(ANumero, AFacultatif, AEstBonus); });
}

void TServiceDevoir::ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    devoir.Verrouille = AVerrouiller;
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

IPtr<IResultat> TServiceDevoir::ModifierVerrouillageTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                            bool AVerrouiller, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
                              [&](uint32_t ANumero) { ModifierVerrouillage(ANumero, AVerrouiller); });
}

void TServiceDevoir::ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                     uint32_t ANumeroPeriodeNotation) {
    // One change over several links: all of them or none.
    ExecuterEnTransaction([&] {
        if (Lire(ANumeroDevoir).Verrouille)
            return;
        IPtr<IServiceRelationDevoirService> service = ServiceRequis<IServiceRelationDevoirService>(ListeProxies());
        TCardinalDynArray liens;
        FLiens.ListerRelationsDeDevoir(ANumeroDevoir, liens);
        for (const uint32_t lien : liens) {
            if (AEstPeriodeNotationPrincipale)
                service->ModifierPeriodePrincipale(lien, ANumeroPeriodeNotation);
            else
                service->ModifierPeriodeSecondaire(lien, ANumeroPeriodeNotation);
        }
    });
}

IPtr<IResultat> TServiceDevoir::ModifierPeriodeTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                       bool AEstPeriodeNotationPrincipale,
                                                       uint32_t ANumeroPeriodeNotation,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
        [&](uint32_t ANumero) { ModifierPeriode(ANumero, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation); });
}

void TServiceDevoir::ModifierParametrage(uint32_t ANumeroDevoir, double ADateDevoir, uint16_t ACoefficient,
                                         bool AVerrouille, bool AFacultatif, bool ABonus, const QString& ACommentaire,
                                         uint16_t ABareme, bool ARamenerSur20, double ADatePublication,
                                         const std::vector<uint32_t>& ATableauServices,
                                         const std::vector<uint32_t>& ATableauPeriodesNotation1,
                                         const std::vector<uint32_t>& ATableauPeriodesNotation2) {
    // Every setting or none: a failure halfway leaves the assessment as it was.
    ExecuterEnTransaction([&] {
        ModifierCoefficient(ANumeroDevoir, ACoefficient);
        ModifierVerrouillage(ANumeroDevoir, AVerrouille);
        ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus);
        ModifierCommentaire(ANumeroDevoir, ACommentaire);
        ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20);
        ModifierDate(ANumeroDevoir, ADateDevoir);
        ModifierBareme(ANumeroDevoir, ABareme);
        ModifierDatePublication(ANumeroDevoir, ADatePublication);
        // The failures of single links are the link service's to report; its result is not looked at.
        ServiceRequis<IServiceRelationDevoirService>(ListeProxies())
            ->ModifierPeriodesDuDevoirNumeroPourTableau(ATableauServices, ANumeroDevoir, ATableauPeriodesNotation1,
                                                        ATableauPeriodesNotation2, OOT_ContinuerSiErreur);
        CalculerMoyenneEtEcartType(ANumeroDevoir);
    });
}

// ---- statistics

void TServiceDevoir::CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) {
    ExecuterEnTransaction([&] {
        TypeDevoir devoir = Lire(ANumeroDevoir);
        const uint16_t ancienneMoyenne = devoir.Moyenne;
        const uint16_t ancienEcartSup = devoir.EcartSup;
        const uint16_t ancienEcartInf = devoir.EcartInf;

        // The grades as stored, each of weight 1.00 on the general scale,
        // whatever the assessment's own scale.
        const TRequetesCalculMoyenne& calcul = FBaseAmb->Requetes<TRequetesCalculMoyenne>();
        TypeTableauDeNotes tableau;
        InitialiserTableauDeNotes(tableau);
        TCardinalDynArray notes;
        FNotes.ListerNotesDeDevoir(ANumeroDevoir, notes);
        for (const uint32_t numero : notes)
            calcul.AjouterNote(FNotes.Contenu(numero)->Note, CoefficientUn, false, false, false, calcul.Bareme(), false,
                               tableau);
        devoir.Moyenne =
            calcul.CalculerMoyenne(tableau, false, CoefficientUn, CoefficientUn, Type_Arrondi::PasDArrondi);
        calcul.CalculerEcartsMoyens(tableau, devoir.EcartSup, devoir.EcartInf, devoir.Moyenne,
                                    Type_Arrondi::PasDArrondi);
        Ecrire(ANumeroDevoir, devoir);

        const bool ancienneNumerique = EstNoteNumerique(ancienneMoyenne);
        const bool nouvelleNumerique = EstNoteNumerique(devoir.Moyenne);
        const bool change =
            ancienneMoyenne != devoir.Moyenne || ancienEcartSup != devoir.EcartSup || ancienEcartInf != devoir.EcartInf;
        if (!(ancienneNumerique || nouvelleNumerique) || !change)
            return;
        const uint32_t numero = ArticleStatistiques(ANumeroDevoir, true);
        TypeRelationProfMetaMatiere stats;
        if (numero == 0 || !FStatistiques.LireArticleSiExiste(numero, stats))
            return;
        const uint16_t c = devoir.Coefficient;
        if (!ancienneNumerique) {
            stats.Moyennes = AjouterNotesLongues(stats.Moyennes, Produit(devoir.Moyenne, c));
            stats.EcartsSup = AjouterNotesLongues(stats.EcartsSup, Produit(devoir.EcartSup, c));
            stats.EcartsInf = AjouterNotesLongues(stats.EcartsInf, Produit(devoir.EcartInf, c));
            stats.Coefficients = AjouterNotesLongues(stats.Coefficients, c);
        } else if (!nouvelleNumerique) {
            if (stats.Coefficients == c) {
                stats.Moyennes = stats.EcartsSup = stats.EcartsInf = stats.Coefficients = 0;
            } else {
                stats.Moyennes = EcartNotesLongues(stats.Moyennes, Produit(ancienneMoyenne, c));
                stats.EcartsSup = EcartNotesLongues(stats.EcartsSup, Produit(ancienEcartSup, c));
                stats.EcartsInf = EcartNotesLongues(stats.EcartsInf, Produit(ancienEcartInf, c));
                stats.Coefficients = EcartNotesLongues(stats.Coefficients, c);
            }
        } else if (stats.Coefficients == c) {
            stats.Moyennes = Produit(devoir.Moyenne, c);
            stats.EcartsSup = Produit(devoir.EcartSup, c);
            stats.EcartsInf = Produit(devoir.EcartInf, c);
        } else {
            stats.Moyennes = Remplacer(stats.Moyennes, Produit(ancienneMoyenne, c), Produit(devoir.Moyenne, c));
            stats.EcartsSup = Remplacer(stats.EcartsSup, Produit(ancienEcartSup, c), Produit(devoir.EcartSup, c));
            stats.EcartsInf = Remplacer(stats.EcartsInf, Produit(ancienEcartInf, c), Produit(devoir.EcartInf, c));
        }
        FStatistiques.Modifier(numero, stats);
    });
}

// ---- deletion

void TServiceDevoir::Supprimer(uint32_t ANumeroDevoir) {
    ExecuterEnTransaction([&] {
        FDevoirs.VerifierArticle(ANumeroDevoir);
        // The grades go first and the statistics are recomputed while the
        // links still lead to the teacher's running sums, so that the
        // assessment's share leaves them whatever its services (a group
        // service's link removes no grade and recomputes nothing).
        IPtr<IServiceNoteDEleve> notes = ServiceRequis<IServiceNoteDEleve>(ListeProxies());
        TCardinalDynArray numeros;
        FNotes.ListerNotesDeDevoir(ANumeroDevoir, numeros);
        for (const uint32_t note : numeros)
            notes->Supprimer(note, false);
        if (!numeros.empty())
            CalculerMoyenneEtEcartType(ANumeroDevoir);
        IPtr<IServiceRelationDevoirService> service = ServiceRequis<IServiceRelationDevoirService>(ListeProxies());
        TCardinalDynArray liens;
        FLiens.ListerRelationsDeDevoir(ANumeroDevoir, liens);
        for (const uint32_t lien : liens)
            service->Supprimer(lien);
        FDevoirs.Supprimer(ANumeroDevoir);
    });
}

IPtr<IResultat> TServiceDevoir::SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                 TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// ---- national-exam kind

void TServiceDevoir::ModifierAPSA(uint32_t ANumeroDevoir, bool AEstAPSA) {
    TypeDevoir devoir = Lire(ANumeroDevoir);
    // Whether the service counts for the national exam is the grading-service
    // queries' test, not built yet; the screens only offer the change where it does.
    devoir.NatureDevoir = AEstAPSA ? QStringLiteral("APSA") : QString();
    FDevoirs.Modifier(ANumeroDevoir, devoir);
}

IPtr<IResultat> TServiceDevoir::ModifierAPSATableau(const std::vector<uint32_t>& ATableauDevoirs, bool AEstAPSA,
                                                    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FDevoirs, ATableauDevoirs, AOption,
                              [&](uint32_t ANumero) { ModifierAPSA(ANumero, AEstAPSA); });
}

} // namespace vsm
