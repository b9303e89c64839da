#include "model/stored/NetTableAmb_ModeleOrientation.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_ModeleOrientation.h"

#include <algorithm>
#include <iterator>

namespace vsm {

namespace {

// The columns of the list, in their order.
enum TColonne : int {
    Niveau,
    Classe,
    Nature,
    Orientation,
    Specialite,
    Eleve,
    Sexe,
    EtablissementOrigine,
    Zone,
    SecteurDActivite,
    CSP,
    Options,
    Cycle,
    Etablissement,
    Origine,
    ReponseCE,
    CommentaireCE,
    ReponseParent
};
static_assert(ReponseParent + 1 == NombreColonnesOrientation);
constexpr int Largeurs = NombreLargeursParColonneOrientation;

TXiModeleOrientation* Modeles(TBaseXi* ABase) {
    return ABase ? static_cast<TXiModeleOrientation*>(TableNetDansBase<TXiModeleOrientation>(ABase)) : nullptr;
}

// Every column shown at its default widths.
void MontrerToutesColonnes(TypeModeleOrientation& AModele) {
    std::fill(std::begin(AModele.TabVisibleCol), std::end(AModele.TabVisibleCol), true);
    std::copy(LargeursColonnesOrientationParDefaut.begin(), LargeursColonnesOrientationParDefaut.end(),
              std::begin(AModele.TabLargeurCol));
}

// The columns of ranks 1 to 14; the last four always follow them.
using TRangs = TColonne[14];

void PoserRangs(TypeModeleOrientation& AModele, const TRangs& AColonnes) {
    for (int i = 0; i < 14; ++i)
        AModele.TabRangCol[AColonnes[i]] = uint32_t(i + 1);
    AModele.TabRangCol[Origine] = 15;
    AModele.TabRangCol[ReponseCE] = 16;
    AModele.TabRangCol[CommentaireCE] = 17;
    AModele.TabRangCol[ReponseParent] = 18;
}

constexpr TRangs RangsCSP = {CSP,   Nature,       Orientation,          Specialite, Niveau,           Classe,
                             Eleve, Sexe,         EtablissementOrigine, Zone,       SecteurDActivite, Options,
                             Cycle, Etablissement};
constexpr TRangs RangsSecteur = {
    SecteurDActivite,     Orientation, Specialite, Sexe,    Nature, Niveau,       Classe, Eleve,
    EtablissementOrigine, Zone,        CSP,        Options, Cycle,  Etablissement};
constexpr TRangs RangsEtablissementOrigine = {EtablissementOrigine, Orientation, Eleve,  Classe, Specialite, Options,
                                              Etablissement,        Niveau,      Nature, Cycle,  Sexe,       Zone,
                                              SecteurDActivite,     CSP};
constexpr TRangs RangsFillesGarcons = {Sexe,    Orientation,      Eleve,  Classe, Specialite,
                                       Options, Etablissement,    Niveau, Nature, EtablissementOrigine,
                                       Zone,    SecteurDActivite, CSP,    Cycle};

} // namespace

// --- Widening the layouts of files before 23

void TActionConvertirTableauxColonnes::SetInfos(
    const uint32_t (&ATabRangCol)[NombreColonnesOrientationAvant23],
    const bool (&ATabVisibleCol)[NombreColonnesOrientationAvant23],
    const int32_t (&ATabLargeurCol)[NombreColonnesOrientationAvant23 * 10]) {
    std::copy(std::begin(ATabRangCol), std::end(ATabRangCol), std::begin(FTabRangCol));
    std::copy(std::begin(ATabVisibleCol), std::end(ATabVisibleCol), std::begin(FTabVisibleCol));
    std::copy(std::begin(ATabLargeurCol), std::end(ATabLargeurCol), std::begin(FTabLargeurCol));
    Activer();
}

void TActionConvertirTableauxColonnes::Executer(uint32_t ANumeroArticle, IPtr<IErreur>&) {
    TXiModeleOrientation* modeles = Modeles(FBaseXi);
    TypeModeleOrientation modele;
    if (!modeles || !modeles->LireArticleSiExiste(ANumeroArticle, modele))
        return;
    std::copy(std::begin(FTabRangCol), std::end(FTabRangCol), std::begin(modele.TabRangCol));
    modele.TabRangCol[ReponseCE] = 15;
    modele.TabRangCol[CommentaireCE] = 16;
    std::copy(std::begin(FTabVisibleCol), std::end(FTabVisibleCol), std::begin(modele.TabVisibleCol));
    modele.TabVisibleCol[ReponseCE] = false;
    modele.TabVisibleCol[CommentaireCE] = false;
    std::copy(std::begin(FTabLargeurCol), std::end(FTabLargeurCol), std::begin(modele.TabLargeurCol));
    modeles->Modifier(ANumeroArticle, modele);
}

void TNetModeleOrientationKORAvantAmberon::CompleterLecture(const TypeNetModeleOrientationKORAvantAmberon& ASource,
                                                            TypeModeleOrientation& ADestination, IPtr<IErreur>& AErreur,
                                                            uint8_t AGenre) {
    ADestination.OrigineCreation = TXiModeleOrientation::OrigineParLibelle(ADestination.Libelle);
    TNetModeleOrientationAvant23::CompleterLecture(ASource, ADestination, AErreur, AGenre);
}

void ApresInstanciationModeleOrientation(TNetBase*, TNetXi* ANet) {
    if (auto* net = dynamic_cast<TNetModeleOrientationAmbAvant23_0_0*>(ANet))
        net->InstallerAction();
    else if (auto* net = dynamic_cast<TNetModeleOrientationKORAvantAmberon*>(ANet))
        net->InstallerAction();
}

// --- The built-in layouts

void TGestionnaireArticlesInitiauxModeleOrientation::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiModeleOrientation* modeles = Modeles(BaseXiAmb());
    if (!modeles || ASansCreation)
        return;
    enum TGenre { Standard, Reconnu, Construit };
    struct TLigne {
        TypeOrigineCreationModeleOrientation Origine;
        const TChaineRessource& Libelle;
        TGenre Genre;
        const TRangs* Rangs;
    };
    const TLigne lignes[] = {
        {OCMO_Pre_Standard, NetTableAmb_ModeleOrientation_RS_Standard, Standard, nullptr},
        {OCMO_Pre_CSP, NetTableAmb_ModeleOrientation_RS_CSP, Reconnu, &RangsCSP},
        {OCMO_Pre_Secteur, NetTableAmb_ModeleOrientation_RS_Secteur, Reconnu, &RangsSecteur},
        {OCMO_Pre_EtablissementOrigine, NetTableAmb_ModeleOrientation_RS_EtablissementOrigine, Construit,
         &RangsEtablissementOrigine},
        {OCMO_Pre_FillesGarcons, NetTableAmb_ModeleOrientation_RS_FillesGarcons, Construit, &RangsFillesGarcons}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            if (modeles->GetNumeroParOrigine(l.Origine) != 0)
                continue;
            TypeModeleOrientation cle;
            cle.Libelle = libelle;
            const uint32_t numero = modeles->IndexLibelle()->ChercherPremier(cle);
            TypeModeleOrientation m;
            if (numero != 0) {
                // Found by its label: the last two are left as they are.
                if (l.Genre == Construit)
                    continue;
                modeles->LireArticle(numero, m);
            } else {
                modeles->InitialiserArticle(m);
                m.Libelle = libelle;
                if (l.Rangs)
                    PoserRangs(m, *l.Rangs);
            }
            m.OrigineCreation = l.Origine;
            if (l.Genre == Standard) {
                MontrerToutesColonnes(m);
                m.TabVisibleCol[ReponseCE] = false;
                m.TabVisibleCol[CommentaireCE] = false;
            } else if (numero == 0) {
                MontrerToutesColonnes(m);
                if (l.Genre == Reconnu) {
                    m.TabVisibleCol[ReponseCE] = false;
                    m.TabVisibleCol[CommentaireCE] = false;
                    m.TabVisibleCol[ReponseParent] = false;
                } else {
                    for (int c = 0; c < NombreColonnesOrientation; ++c)
                        m.TabVisibleCol[c] = m.TabRangCol[c] < 8;
                }
            }
            if (numero != 0)
                modeles->Modifier(numero, m);
            else
                modeles->Creer(m);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Modèle d'orientation %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
