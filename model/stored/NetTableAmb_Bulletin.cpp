#include "model/stored/NetTableAmb_Bulletin.h"

#include "core/journal/DebugLogger.h"
#include "core/meta/SousErreur.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableCP_Entete.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

#include <algorithm>
#include <iterator>

namespace vsm {

namespace {

// The caption under which the principal teacher's appreciation is shown.
TypeIntituleBulletin AppreciationProfPrincipal() {
    TypeIntituleBulletin i;
    i.IntituleBulletin = ChargerChaineRessource(NetTableAmb_Bulletin_RS_AppreciationProfPrincipal);
    i.Affiche = true;
    return i;
}

TypeOrigineCreationBulletin OrigineDuNom(const QString& ANom) {
    return TXiBulletin::EstNomStandard(ANom) ? OCB_Pre_Standard : OCB_Utilisateur;
}

// The eight blocks of older layouts go to the first eight places; the last stays empty.
template <class TBloc, std::size_t N>
void CopierHuitBlocs(const TBloc (&ASource)[N], TypeBulletin& ADestination) {
    static_assert(N == 8 && std::size(decltype(TypeBulletin::EsthetiqueBulletin){}) == 9);
    for (std::size_t i = 0; i < N; ++i) {
        ADestination.EsthetiqueBulletin[i].AvecCadre = ASource[i].AvecCadre;
        ADestination.EsthetiqueBulletin[i].CouleurFond = ASource[i].CouleurFond;
    }
}

TypeIntituleBulletin Intitule(const TypeNetIntituleBulletinKORAvantAmberon& ASource) {
    TypeIntituleBulletin i;
    i.IntituleBulletin = ASource.IntituleBulletin.Texte();
    i.Affiche = ASource.Affiche;
    return i;
}

// What both layouts of grades files before 20 need beyond the copies.
template <class TNet>
void CompleterLectureKOR(const TNet& ASource, TypeBulletin& ADestination) {
    for (std::size_t i = 0; i < std::size(ASource.Appreciations); ++i)
        ADestination.Appreciations[i] = Intitule(ASource.Appreciations[i]);
    for (std::size_t i = 0; i < std::size(ASource.AppreciationsGenerales); ++i)
        ADestination.AppreciationsGenerales[i] = Intitule(ASource.AppreciationsGenerales[i]);
    ADestination.ASSR = Intitule(ASource.ASSR);
    ADestination.B2I = Intitule(ASource.B2I);
    ADestination.AFPS = Intitule(ASource.AFPS);
    ADestination.OrigineCreation = OrigineDuNom(ADestination.Nom);
    CopierHuitBlocs(ASource.EsthetiqueBulletin, ADestination);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipal();
    ADestination.NumeroEntete = 0;
}

} // namespace

// --- Older layouts

void TNetBulletinKORAvant12_0_0::CompleterLecture(const TypeNetBulletinKORAvant12_0_0& ASource,
                                                  TypeBulletin& ADestination, IPtr<IErreur>&, uint8_t) {
    CompleterLectureKOR(ASource, ADestination);
    ADestination.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = false;
}

void TNetBulletinKORAvantAmberon::CompleterLecture(const TypeNetBulletinKORAvantAmberon& ASource,
                                                   TypeBulletin& ADestination, IPtr<IErreur>&, uint8_t) {
    CompleterLectureKOR(ASource, ADestination);
}

void TNetBulletinAvant21_0_0::CompleterLecture(const TypeNetBulletinAvant21_0_0& ASource, TypeBulletin& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDuNom(ADestination.Nom);
    auto* entetes = static_cast<TXiEnteteCP*>(TableNetDansBase<TXiEnteteCP>(BaseXi()));
    ADestination.NumeroEntete = entetes ? entetes->NumeroEntetePrincipal() : 0;
    CopierHuitBlocs(ASource.EsthetiqueBulletin, ADestination);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipal();
}

void TNetBulletinAvant22_0_0::CompleterLecture(const TypeNetBulletinAvant22_0_0& ASource, TypeBulletin& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    CopierHuitBlocs(ASource.EsthetiqueBulletin, ADestination);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipal();
}

// --- Footer blocks of bases before 22

void TConvertisseurTypeBlocsPiedDeBulletinAMBAvant22::DeplacerBlocs(TypeBulletin& ABulletin) {
    auto& blocs = ABulletin.EsthetiqueBulletin;
    blocs[BPB_BulletinDeClasse] = blocs[BPB_Signataire];
    blocs[BPB_Signataire] = blocs[BPB_Stages];
    blocs[BPB_Stages] = blocs[BPB_Commentaire];
}

void TConvertisseurTypeBlocsPiedDeBulletinAMBAvant22::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* bulletins = static_cast<TXiBulletin*>(TableNetDansBase<TXiBulletin>(FBase));
    if (!bulletins)
        return;
    for (uint32_t numero : bulletins->Numeros()) {
        TypeBulletin b;
        if (!bulletins->LireArticleSiExiste(numero, b))
            continue;
        DeplacerBlocs(b);
        try {
            bulletins->Modifier(numero, b);
        } catch (const Exception& e) {
            AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(QStringLiteral("Bulletin %1 : %2").arg(b.Nom, e.Message()))),
                              AErreur, QStringLiteral("Blocs du pied des bulletins"));
        }
    }
}

void ApresInstanciationBulletin(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANet ? ANet->Convertisseurs() : nullptr;
    if (!convertisseurs || !(ANetBase->GetVersionBase() < TypeVersion({22}, QString())))
        return;
    // Once per reading: a second run would move the blocks again.
    const QString nom = QString::fromUtf16(NomConvertisseurTypeBlocsPiedDeBulletinAMBAvant22);
    if (convertisseurs->ContainsKey(nom))
        return;
    convertisseurs->AjouterConvertisseur(
        nom,
        IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
            Creer<TConvertisseurTypeBlocsPiedDeBulletinAMBAvant22>(ANetBase->BaseXi()))));
}

// --- The built-in template

void TGestionnaireArticlesInitiauxBulletin::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* bulletins = BaseXiAmb() ? static_cast<TXiBulletin*>(TableNetDansBase<TXiBulletin>(BaseXiAmb())) : nullptr;
    if (!bulletins)
        return;
    const QString libelle = ChargerChaineRessource(NetTableAmb_Bulletin_RS_Standard);
    uint32_t numero = 0;
    try {
        numero = bulletins->ChercherArticleInitial(OCB_Pre_Standard);
        if (numero == 0) {
            TypeBulletin cle;
            cle.Nom = libelle;
            numero = bulletins->IndexNom()->ChercherPremier(cle);
            if (numero == 0 && !ASansCreation) {
                TypeBulletin b;
                bulletins->InitialiserArticle(b);
                b.Nom = libelle;
                numero = bulletins->Creer(b);
            }
            if (numero != 0 && !ASansCreation) {
                TypeBulletin b;
                bulletins->LireArticle(numero, b);
                b.OrigineCreation = OCB_Pre_Standard;
                bulletins->Modifier(numero, b);
            }
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Bulletin %1 : %2").arg(libelle, e.Message()));
    }
    if (numero != 0)
        bulletins->AjouterArticleInitial(numero);
    bulletins->SetNumeroBulletinStandard(numero);
}

} // namespace vsm
