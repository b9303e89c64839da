#include "model/stored/NetTableAmb_PeriodeNotation.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "store/net/NetBase.h"

#include <QtCore/QRandomGenerator>

namespace vsm {

namespace {

TypeOrigineCreationPeriodeNotation OrigineParmi(const QString& ALibelle,
                                                std::initializer_list<const char16_t*> ATextes) {
    uint8_t origine = 1;
    for (const char16_t* texte : ATextes) {
        if (AnsiSameText(ALibelle, QString::fromUtf16(texte)))
            return TypeOrigineCreationPeriodeNotation(origine);
        ++origine;
    }
    return OCPN_Utilisateur;
}

TXiPeriodeNotation* TablePeriodes(TBaseXi* ABase) {
    return ABase ? static_cast<TXiPeriodeNotation*>(TableNetDansBase<TXiPeriodeNotation>(ABase)) : nullptr;
}

// The draws of a free " old<n>" suffix before giving up.
constexpr int cNombreTiragesLibelle = 200;

} // namespace

TypeOrigineCreationPeriodeNotation OrigineDeLibelleKorAvantAmberon(const QString& ALibelle) {
    return OrigineParmi(ALibelle, {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3", u"Semestre 1", u"Semestre 2",
                                   u"Annuelle", u"Bac blanc", u"Brevet blanc", u"Hors période"});
}

TypeOrigineCreationPeriodeNotation OrigineDeLibelleTevAvantAmberon(const QString& ALibelle) {
    switch (PaysDeDistribution()) {
    case IBP_ITALIE:
        return OrigineParmi(ALibelle, {u"T1 trimestre 1", u"T2 trimestre 2", u"T3 trimestre 3", u"QD1 quadrimestre 1",
                                       u"QD2 quadrimestre 2", u"Tutto l'anno"});
    case IBP_ANGLETERRE:
        return OrigineParmi(ALibelle, {u"T1 term 1", u"T2 term 2", u"T3 term 3", u"S1 semester 1", u"S2 semester 2",
                                       u"CA Continuous assessment"});
    default:
        return OrigineParmi(ALibelle, {u"T1 trimestre 1", u"T2 trimestre 2", u"T3 trimestre 3", u"S1 semestre 1",
                                       u"S2 semestre 2", u"CC contrôle continu"});
    }
}

void TNetPeriodeNotationKORAvantAmberon::CompleterLecture(const TypeNetPeriodeNotationKORAvantAmberon&,
                                                          TypePeriodeNotation& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDeLibelleKorAvantAmberon(ADestination.Libelle);
}

void TNetPeriodeNotationTEVAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetPeriodeNotationTEVAvantAmberon_Base::AvantLecture(AErreur);
    if (TXiClientServeur_* bulletins = TableNetDansBase<TXiBulletin>(BaseXi()))
        BaseXi()->CreerArticlesInitiaux(bulletins->ClasseTable(), false);
}

void TNetPeriodeNotationTEVAvantAmberon::CompleterLecture(const TypeNetPeriodeNotationTEVAvantAmberon&,
                                                          TypePeriodeNotation& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDeLibelleTevAvantAmberon(ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxPeriodeNotation::LibererLibelle(uint32_t AArticle, TypeOrigineCreationPeriodeNotation,
                                                                  const QString& ALibelle) {
    TXiPeriodeNotation* periodes = TablePeriodes(BaseXiAmb());
    if (!periodes || AArticle == 0)
        return;
    const uint32_t autre = periodes->GetNumeroParLibelle(ALibelle);
    TypePeriodeNotation p;
    if (autre == 0 || autre == AArticle || !periodes->LireArticleSiExiste(autre, p) ||
        p.OrigineCreation != OCPN_Utilisateur)
        return;
    for (int i = 0; i < cNombreTiragesLibelle; ++i) {
        const QString libelle =
            p.Libelle + QStringLiteral(" old") + QString::number(QRandomGenerator::global()->bounded(100));
        if (periodes->GetNumeroParLibelle(libelle) != 0)
            continue;
        try {
            p.Libelle = libelle;
            periodes->Modifier(autre, p);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Période %1 non renommée : %2").arg(ALibelle, e.Message()));
        }
        return;
    }
    DebugLogger().logln(QStringLiteral("Période %1 non renommée : aucun libellé libre").arg(ALibelle));
}

uint32_t TGestionnaireArticlesInitiauxPeriodeNotation::CreerPeriodeInitiale(
    bool ASansCreation, TypeOrigineCreationPeriodeNotation AOrigine, const QString& ALibelle,
    const QString& AAbreviation, const TypePeriodeDeNotation& AInfos, bool AModifiable) {
    TXiPeriodeNotation* periodes = TablePeriodes(BaseXiAmb());
    if (!periodes)
        return 0;
    TypePeriodeNotation cle;
    cle.OrigineCreation = AOrigine;
    uint32_t numero = periodes->IndexOrigineCreation()->ChercherPremier(cle);
    if (numero != 0) {
        if (FMettreAJourLibelles && !ASansCreation) {
            try {
                LibererLibelle(numero, AOrigine, ALibelle);
                TypePeriodeNotation p;
                periodes->LireArticle(numero, p);
                if (p.Libelle != ALibelle) {
                    p.Libelle = ALibelle;
                    p.Abreviation = AAbreviation;
                    periodes->Modifier(numero, p);
                }
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Période %1 non renommée : %2").arg(ALibelle, e.Message()));
            }
        }
    } else {
        numero = periodes->GetNumeroParLibelle(ALibelle);
        if (numero == 0 && !ASansCreation) {
            try {
                TypePeriodeNotation p;
                periodes->InitialiserArticle(p);
                p.Libelle = ALibelle;
                p.Abreviation = AAbreviation;
                p.InfosPeriodeNotation = AInfos;
                p.Modifiable = AModifiable;
                numero = periodes->Creer(p);
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Période %1 non créée : %2").arg(ALibelle, e.Message()));
                numero = 0;
            }
        }
        if (numero != 0 && !ASansCreation) {
            try {
                TypePeriodeNotation p;
                periodes->LireArticle(numero, p);
                p.OrigineCreation = AOrigine;
                periodes->Modifier(numero, p);
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Période %1 : origine non donnée : %2").arg(ALibelle, e.Message()));
            }
        }
    }
    return numero;
}

void TGestionnaireArticlesInitiauxPeriodeNotation::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiPeriodeNotation* periodes = TablePeriodes(BaseXiAmb());
    if (!periodes)
        return;
    using GN = TypeGenreNotation;
    using NT = TypeNotationTrimestrielle;
    using NS = TypeNotationSemestrielle;
    struct TLigne {
        TypeOrigineCreationPeriodeNotation Origine;
        const TChaineRessource& Libelle;
        const char16_t* Abreviation;
        TypePeriodeDeNotation Infos;
    };
    const TLigne lignes[] = {{OCPN_Pre_Trimestre1,
                              NetTableAmb_PeriodeNotation_RS_Trimestre1,
                              u"T1",
                              {GN::Trimestrielle, NT::Trimestre1, NS::Semestre1}},
                             {OCPN_Pre_Trimestre2,
                              NetTableAmb_PeriodeNotation_RS_Trimestre2,
                              u"T2",
                              {GN::Trimestrielle, NT::Trimestre2, NS::Semestre1}},
                             {OCPN_Pre_Trimestre3,
                              NetTableAmb_PeriodeNotation_RS_Trimestre3,
                              u"T3",
                              {GN::Trimestrielle, NT::Trimestre3, NS::Semestre1}},
                             {OCPN_Pre_Semestre1,
                              NetTableAmb_PeriodeNotation_RS_Semestre1,
                              u"S1",
                              {GN::Semestrielle, NT::Trimestre1, NS::Semestre1}},
                             {OCPN_Pre_Semestre2,
                              NetTableAmb_PeriodeNotation_RS_Semestre2,
                              u"S2",
                              {GN::Semestrielle, NT::Trimestre1, NS::Semestre2}},
                             {OCPN_Pre_Annuelle,
                              NetTableAmb_PeriodeNotation_RS_AnneeContinue,
                              u"AC",
                              {GN::Annuelle, NT::Trimestre1, NS::Semestre1}}};
    int rang = 0;
    for (const TLigne& l : lignes) {
        const uint32_t numero = CreerPeriodeInitiale(ASansCreation, l.Origine, ChargerChaineRessource(l.Libelle),
                                                     QString::fromUtf16(l.Abreviation), l.Infos, false);
        if (numero != 0) {
            periodes->ProtegerArticle(numero);
            periodes->AjouterPeriodePredefinie(numero);
        }
        periodes->SetNumeroPeriodeOfficielle(numero, TypeGenrePeriodeNotationStd(rang++));
    }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    const TypePeriodeDeNotation aucune{};
    CreerPeriodeInitiale(false, OCPN_Expl_BacBlanc, ChargerChaineRessource(NetTableAmb_PeriodeNotation_RS_BacBlanc),
                         QString(), aucune, true);
    CreerPeriodeInitiale(false, OCPN_Expl_BrevetBlanc,
                         ChargerChaineRessource(NetTableAmb_PeriodeNotation_RS_BrevetBlanc), QString(), aucune, true);
    CreerPeriodeInitiale(false, OCPN_Expl_HorsPeriode,
                         ChargerChaineRessource(NetTableAmb_PeriodeNotation_RS_HorsPeriode), QString(), aucune, true);
}

void ApresInstanciationPeriodeNotation(TNetBase* ANetBase, TNetXi*) {
    auto* base = ANetBase ? dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi()) : nullptr;
    TXiPeriodeNotation* periodes = TablePeriodes(base);
    if (!periodes)
        return;
    const bool avant20 =
        TypeVersion(ANetBase->GetVersionBase().Numeros, QString()) < TypeVersion(std::vector<uint8_t>{20}, QString());
    base->DeclarerGestionnaireArticlesInitiaux(
        periodes->ClasseTable(),
        IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(base, avant20)));
}

} // namespace vsm
