#include "model/stored/NetTableAmb_Personnel.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_Personnel.h"

namespace vsm {

namespace {

template <class TNetRec>
void LireOrigine(const TNetRec& ASource, TypePersonnel& ADestination) {
    ADestination.OrigineCreation = TypeOrigineCreationPersonnel(uint8_t(ASource.OrigineCreation));
}

template <class TNetRec>
void LireOrigineEtLien(const TNetRec& ASource, TypePersonnel& ADestination) {
    LireOrigine(ASource, ADestination);
    ADestination.EtatLienUtilisateur = TypeEtatLienUtilisateur(uint8_t(ASource.EtatLienUtilisateur));
}

// The login of that kind a built-in row that stands for no one gets: one
// with an empty login per kind, shared by the built-in rows (a second empty
// login of the same kind would break the logins' uniqueness).
uint32_t AuthentifiantVide(TXiAuthentifiant& AAuthentifiants, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant a;
    AAuthentifiants.InitialiserAuthentifiant(GConnex_PersonnelProfs, AGenre, a);
    if (const uint32_t existant = AAuthentifiants.ChercherAuthentifiant(a.Login, AGenre, GConnex_PersonnelProfs))
        return existant;
    return AAuthentifiants.Creer(a);
}

} // namespace

void TNetPersonnel::CompleterLecture(const TypeNetPersonnel& ASource, TypePersonnel& ADestination, IPtr<IErreur>&,
                                     uint8_t) {
    LireOrigineEtLien(ASource, ADestination);
}

void TNetPersonnel::CompleterEcriture(const TypePersonnel& ASource, TypeNetPersonnel& ADestination, IPtr<IErreur>&,
                                      uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
    ADestination.EtatLienUtilisateur = uint32_t(ASource.EtatLienUtilisateur);
}

void TNetPersonnelAvant23::CompleterLecture(const TypeNetPersonnelAvant23& ASource, TypePersonnel& ADestination,
                                            IPtr<IErreur>&, uint8_t) {
    LireOrigineEtLien(ASource, ADestination);
}

void TNetPersonnelAvant22::CompleterLecture(const TypeNetPersonnelAvant22& ASource, TypePersonnel& ADestination,
                                            IPtr<IErreur>&, uint8_t) {
    LireOrigineEtLien(ASource, ADestination);
}

void TNetPersonnelAvant21::CompleterLecture(const TypeNetPersonnelAvant21& ASource, TypePersonnel& ADestination,
                                            IPtr<IErreur>&, uint8_t) {
    LireOrigine(ASource, ADestination);
}

void TNetPersonnelAvantAmberon::CompleterLecture(const TypeNetPersonnelAvantAmberon& ASource,
                                                 TypePersonnel& ADestination, IPtr<IErreur>&, uint8_t) {
    LireOrigine(ASource, ADestination);
    ADestination.NumeroAuthentifiantENT = 0;
}

// --- Built-in staff

uint32_t TGestionnaireArticlesInitiauxPersonnel::CreerPersonnelInitial(const QString& ANom, const QString& AFonction,
                                                                       TypeOrigineCreationPersonnel AOrigine) {
    auto* personnels = TableDe<TXiPersonnel>(BaseXiAmb());
    if (!personnels)
        return 0;
    try {
        if (const uint32_t trouve = personnels->GetNumeroParOrigine(AOrigine))
            return trouve;
        uint32_t numero = personnels->GetNumeroParNomEtPrenom(ANom, QString());
        TypePersonnel p;
        if (numero == 0) {
            auto* authentifiants = TableDe<TXiAuthentifiant>(BaseXiAmb());
            if (!authentifiants)
                return 0;
            personnels->InitialiserArticle(p);
            p.Nom = ANom;
            p.Prenom.clear();
            p.NumeroAuthentifiant = AuthentifiantVide(*authentifiants, GAut_Amberon);
            p.NumeroAuthentifiantENT = AuthentifiantVide(*authentifiants, GAut_ENT);
            if (auto* fonctions = TableDe<TXiFonctionPersonnel>(BaseXiAmb()); fonctions && !AFonction.isEmpty())
                p.NumeroFonction = fonctions->GetNumeroParNom(AFonction);
            p.OrigineCreation = AOrigine;
            return personnels->Creer(p);
        }
        personnels->LireArticle(numero, p);
        p.OrigineCreation = AOrigine;
        personnels->Modifier(numero, p);
        return numero;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Personnel initial \"%1\" non créé : %2").arg(ANom, e.Message()));
        return 0;
    }
}

void TGestionnaireArticlesInitiauxPersonnel::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    struct TLigne {
        TypeOrigineCreationPersonnel Origine;
        const TChaineRessource& Nom;
        const TChaineRessource* Fonction;
    };
    const TLigne lignes[] = {
        {OCPe_Expl_ChefDEtab, NetTableAmb_Personnel_RS_ChefDEtablissement, &NetTableAmb_Personnel_RS_FonctionProviseur},
        {OCPe_Expl_CPE, NetTableAmb_Personnel_RS_CPE, &NetTableAmb_Personnel_RS_FonctionCPE},
        {OCPe_Expl_AssSociale, NetTableAmb_Personnel_RS_AssSociale,
         &NetTableAmb_Personnel_RS_FonctionAssistanteSociale},
        {OCPe_Expl_Surveillant, NetTableAmb_Personnel_RS_Surveillant, &NetTableAmb_Personnel_RS_FonctionSurveillant},
        {OCPe_Expl_ConseilDiscipline, NetTableAmb_Personnel_RS_ConseilDeDiscipline, nullptr}};
    for (const TLigne& l : lignes)
        CreerPersonnelInitial(ChargerChaineRessource(l.Nom),
                              l.Fonction ? ChargerChaineRessource(*l.Fonction) : QString(), l.Origine);
}

} // namespace vsm
