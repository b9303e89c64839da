#pragma once
// A base of declared tables with every settings block the teaching services
// and the tables they point to need, the kind of a service registered, and
// helpers that make subjects, groups and services. For the tests of the
// services and of what hangs on them.

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/decl/TablesAmb.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <functional>

namespace vsm::essai {

// A parent given as this marks a root (its own parent).
inline constexpr uint32_t ServiceRacine = 0xFFFFFFFFu;

class TBaseAvecServices {
public:
    TBaseAvecServices()
        : FAnnee(&FGrille), FConfiguration(&FAnnee),
          FBase(TablesAmb(),
                {{"TParametresAnnee", &FAnnee},
                 {"TParametresGrille", &FGrille},
                 {"TParametresNotation", &FNotation},
                 {"TParametresRessources", &FRessources},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresConfiguration", &FConfiguration},
                 {"TParametresContact", nullptr}},
                // Until the school base declares it.
                [](TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    AAssoc.Declarer(&TypeInfoTypeGenreService, {ABase.Table("SousMatiere"), ABase.Table("Matiere")});
                }),
          FArticles(FBase) {}

    TXiService& XiServices() { return FBase.Xi<TXiService>("Service"); }

    // A class added raw: what a class itself requires is not the subject here.
    uint32_t Classe(const QString& ANom) {
        TypeClasse c;
        c.Ident = 1000 + ++FIdentsBruts;
        c.Nom = ANom;
        return FBase.Xi<TXiClasse>("Classe").AjouterArticle(&c);
    }
    uint32_t Groupe(const QString& ANom) {
        auto& t = FBase.Xi<TXiGroupe>("Groupe");
        TypeGroupe g;
        t.InitialiserArticle(g);
        g.NomTEV = ANom;
        g.NomKORVANE = ANom;
        return t.Creer(g);
    }
    uint32_t MetaMatiere(const QString& ALibelle) {
        TypeMetaMatiere m;
        m.Libelle = ALibelle;
        return FBase.Xi<TXiMetaMatiere>("MetaMatiere").Creer(m);
    }
    uint32_t Matiere(const QString& ALibelle, uint32_t AMeta = 0) {
        auto& t = FBase.Xi<TXiMatiere>("Matiere");
        TypeMatiere m;
        t.InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(3);
        m.NumeroMetaMatiere = AMeta;
        return t.Creer(m);
    }
    uint32_t SousMatiere(uint32_t AMere, const QString& ALibelle) {
        TypeSousMatiere s;
        s.NumeroMatiereMere = AMere;
        s.Libelle = ALibelle;
        return FBase.Xi<TXiSousMatiere>("SousMatiere").Creer(s);
    }
    // A root is created, then made its own parent, the way the services do.
    uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                     uint32_t AProfesseur, uint32_t APere, bool ACoEnseignement = false) {
        TypeService s;
        XiServices().InitialiserArticle(s);
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur;
        s.EstEnCoEnseignement = ACoEnseignement;
        if (APere != ServiceRacine) {
            s.IdentServicePere = XiServices().IdentDeNumero(APere);
            s.EstIssuDeCoEnseignement = AGenre == GS_SousMatiere && XiServices().Contenu(APere)->EstEnCoEnseignement;
        }
        const uint32_t n = XiServices().Creer(s);
        if (APere == ServiceRacine)
            ModifierService(n, [](TypeService& AService) { AService.IdentServicePere = AService.Ident; });
        return n;
    }
    void ModifierService(uint32_t ANumero, const std::function<void(TypeService&)>& AChangement) {
        TypeService s;
        XiServices().LireArticle(ANumero, s);
        AChangement(s);
        XiServices().Modifier(ANumero, s);
    }

    TParametresGrille FGrille;
    TParametresAnnee FAnnee;
    TParametresNotation FNotation;
    TParametresRessources FRessources;
    TParametresPrevisionnel FPrevisionnel;
    TParametresConfiguration FConfiguration;
    TBaseDeclaree FBase;
    TArticlesMinimaux FArticles;
    uint32_t FIdentsBruts = 0;
};

} // namespace vsm::essai
