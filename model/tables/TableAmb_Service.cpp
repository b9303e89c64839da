#include "model/tables/TableAmb_Service.h"

#include "core/containers/TypesUtiles.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray VersTableau(const std::vector<uint32_t>& ANumeros) { return VersCardinalDynArray(ANumeros); }

} // namespace

uint32_t TXiService_Base::ChercherService(TypeGenreService AGenre, uint32_t ANumeroMatiere, uint32_t ANumeroClasse,
                                          uint32_t ANumeroGroupe, uint32_t ANumeroProfesseur) const {
    TypeService cle;
    cle.GenreService = AGenre;
    cle.NumeroMatiere = ANumeroMatiere;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroGroupe = ANumeroGroupe;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexCle->ChercherPremier(cle);
}

void TXiService::InitialiserArticleVide(TypeService& AArticle) {
    TXiService_Base::InitialiserArticleVide(AArticle);
    AArticle.GenreService = GS_Matiere;
    AArticle.AfficherProfResponsable = true;
    AArticle.Visible = true;
    AArticle.VisibleDansReleve = true;
    AArticle.EstPersonnalise = false;
    AArticle.EstIssuDeCoEnseignement = false;
    AArticle.OrdreDansReleve = 0xFFFFFFFFu;
    AArticle.VolumeHoraire = TypeDuree();
    AArticle.NumeroSurMatiere = 0;
    // Without the configuration (a bare table), the defaults of a new base.
    const TypeParametresServiceParDefaut options = FParametresConfiguration
                                                       ? FParametresConfiguration->ParametresServiceParDefaut()
                                                       : TypeParametresServiceParDefaut();
    AArticle.AfficherSousMatiere = options.AvecSousServices;
    AArticle.AfficherMoyenneSousMatiere = options.AvecMoyennesSousServices;
    AArticle.AvecMoyenneMatiere = options.AvecMoyenneMatiere;
    AArticle.AppreciationParSousService = options.AppreciationParSousService;
    AArticle.AfficherToutProfSurLigneResponsable = options.ToutProfSurLigneResponsable;
    AArticle.AfficherProfSousMatiere = options.ProfSousMatiere;
    AArticle.AfficherMatiereSousService = options.MatiereSousService;
    AArticle.AfficherMatiereProfSurMemeLigne = options.MatiereProfSurMemeLigne;
}

// --- One service

bool TXiService::EstServiceDeMatiere(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a && vsm::EstServiceDeMatiere(*a);
}

bool TXiService::EstServiceDeGroupeDansClasse(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a && vsm::EstServiceDeGroupeDansClasse(*a);
}

bool TXiService::EstSansClasse(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a && a->NumeroClasse == 0;
}

bool TXiService::EstSansGroupe(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a && a->NumeroGroupe == 0;
}

bool TXiService::EstServiceDeMatiereEntier(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a && vsm::EstServiceDeMatiere(*a) && !vsm::EstServiceDeGroupeDansClasse(*a) &&
           GetNumeroServiceRattachement(ANumero) == 0;
}

bool TXiService::EstEnCoEnseignement(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    if (!a)
        return false;
    if (vsm::EstServiceDeMatiere(*a))
        return a->EstEnCoEnseignement;
    const TypeService* pere = Contenu(GetNumeroServicePere(*a));
    return pere && pere->EstEnCoEnseignement;
}

bool TXiService::EstSousServiceIssuDeCoEnseignement(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a && a->GenreService == GS_SousMatiere && a->EstIssuDeCoEnseignement;
}

bool TXiService::EstProfesseurDuServiceEnCoEnseignement(uint32_t ANumero, uint32_t ANumeroProfesseur) const {
    return GetNumeroProfesseur(ANumero) == ANumeroProfesseur && EstEnCoEnseignement(ANumero);
}

bool TXiService::EstRattache(uint32_t ANumero) const {
    TCardinalDynArray n;
    GetNumerosServicesDeRattachement(ANumero, n);
    return !n.empty();
}

bool TXiService::GetRessource(uint32_t ANumero, TypeGenreRessource& AGenre, uint32_t& ANumeroRessource) const {
    AGenre = TypeGenreRessource::Classe;
    ANumeroRessource = 0;
    if (const TypeService* a = Contenu(ANumero)) {
        if (a->NumeroGroupe != 0) {
            AGenre = TypeGenreRessource::Groupe;
            ANumeroRessource = a->NumeroGroupe;
        } else {
            ANumeroRessource = a->NumeroClasse;
        }
    }
    return ANumeroRessource > 0;
}

uint32_t TXiService::GetNumeroRessource(uint32_t ANumero, TypeGenreRessource AGenre) const {
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
        return GetNumeroGroupe(ANumero);
    case TypeGenreRessource::Classe:
        return GetNumeroClasse(ANumero);
    default:
        return 0;
    }
}

uint32_t TXiService::GetNumeroMatiereDuService(const TypeService& AService) const {
    if (vsm::EstServiceDeMatiere(AService))
        return AService.NumeroMatiere;
    return FXiSousMatiere ? FXiSousMatiere->GetNumeroMatiereMere(AService.NumeroMatiere) : 0;
}

uint32_t TXiService::GetNumeroMatiereDuService(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a ? GetNumeroMatiereDuService(*a) : 0;
}

uint32_t TXiService::GetNumeroMetaMatiere(uint32_t ANumero) const {
    const uint32_t matiere = GetNumeroMatiereDuService(ANumero);
    return matiere && FXiMatiere ? FXiMatiere->GetNumeroMetaMatiere(matiere) : 0;
}

void TXiService::GetVolumeHoraire(uint32_t ANumero, TypeDuree& ADuree) const {
    ADuree = TypeDuree();
    const TypeService* a = Contenu(ANumero);
    if (!a)
        return;
    if (vsm::EstServiceDeGroupeDansClasse(*a)) {
        if (const TypeService* pere = Contenu(GetNumeroServicePere(*a)))
            ADuree = pere->VolumeHoraire;
        return;
    }
    ADuree = a->VolumeHoraire;
}

bool TXiService::LireServicePere(uint32_t ANumero, TypeService& AArticle) const {
    const uint32_t pere = GetNumeroServicePere(ANumero);
    if (pere != 0 && LireArticleSiExiste(pere, AArticle))
        return true;
    LireArticleSiExiste(0, AArticle);
    return false;
}

// --- Exact lookups

bool TXiService::ChercherSousService(uint32_t ANumeroSousMatiere, uint32_t ANumeroClasse, uint32_t ANumeroGroupe,
                                     uint32_t ANumeroProfesseur, uint32_t& ANumeroService) const {
    ANumeroService =
        ChercherService(GS_SousMatiere, ANumeroSousMatiere, ANumeroClasse, ANumeroGroupe, ANumeroProfesseur);
    return ANumeroService != 0;
}

uint32_t TXiService::GetNumeroServiceDuGroupe(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    if (!a || !vsm::EstServiceDeGroupeDansClasse(*a))
        return 0;
    return ChercherService(a->GenreService, a->NumeroMatiere, 0, a->NumeroGroupe, a->NumeroProfesseur);
}

uint32_t TXiService::GetNumeroServiceDeMatiereDansClasse(uint32_t ANumero, uint32_t ANumeroClasse) const {
    const TypeService* a = Contenu(ANumero);
    if (!a)
        return 0;
    return ChercherService(GS_Matiere, a->NumeroMatiere, ANumeroClasse, a->NumeroGroupe, a->NumeroProfesseur);
}

// --- Tree and attachment

uint32_t TXiService::GetNumeroServicePere(const TypeService& AService) const {
    return NumeroDIdentNonNul(AService.IdentServicePere);
}

uint32_t TXiService::GetNumeroServicePere(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a ? GetNumeroServicePere(*a) : 0;
}

uint32_t TXiService::GetNumeroServiceRacine(uint32_t ANumero) const {
    const uint32_t pere = GetNumeroServicePere(ANumero);
    if (pere == 0)
        return 0;
    const uint32_t grandPere = GetNumeroServicePere(pere);
    return grandPere == pere ? pere : grandPere;
}

void TXiService::GetNumerosServicesAncetres(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal ancetres;
    uint32_t courant = ANumero;
    // A service met a second time closes a loop of parent links: the walk ends there.
    for (;;) {
        const uint32_t pere = GetNumeroServicePere(courant);
        if (pere == 0 || pere == courant || pere == ANumero || !ancetres.Add(pere))
            break;
        courant = pere;
    }
    ANumeros = ancetres.GetItems();
}

TCardinalDynArray TXiService::FilsDuGenre(uint32_t ANumero, TypeGenreService AGenre) const {
    const TypeService* a = Contenu(ANumero);
    if (!a)
        return {};
    TypeService cle;
    cle.IdentServicePere = a->Ident;
    cle.GenreService = AGenre;
    return FIndexPere->ChercherNumeros(cle, 2);
}

void TXiService::GetNumerosServicesFils(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal fils;
    if (const TypeService* a = Contenu(ANumero)) {
        TypeService cle;
        cle.IdentServicePere = a->Ident;
        for (uint32_t n : FIndexPere->ChercherNumeros(cle, 1))
            fils.Add(n);
        fils.Remove(ANumero);
    }
    ANumeros = fils.GetItems();
}

void TXiService::GetNumerosSousServices(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal sousServices;
    const TypeService* a = Contenu(ANumero);
    if (a && vsm::EstServiceDeGroupeDansClasse(*a)) {
        // Through the group service (which has no class, so this goes one level only).
        const uint32_t classe = a->NumeroClasse;
        TCardinalDynArray duGroupe;
        GetNumerosSousServices(GetNumeroServiceDuGroupe(ANumero), duGroupe);
        for (uint32_t s : duGroupe) {
            TCardinalDynArray parties;
            GetNumerosServicesParties(s, parties);
            for (uint32_t p : parties)
                if (GetNumeroClasse(p) == classe)
                    sousServices.Add(p);
        }
    } else if (a) {
        for (uint32_t n : FilsDuGenre(ANumero, GS_SousMatiere))
            sousServices.Add(n);
    }
    ANumeros = sousServices.GetItems();
}

uint32_t TXiService::GetNombreSousServices(uint32_t ANumero) const {
    TCardinalDynArray n;
    GetNumerosSousServices(ANumero, n);
    return uint32_t(n.size());
}

void TXiService::GetNumerosSousServicesDuProfesseur(uint32_t ANumero, uint32_t ANumeroProfesseur,
                                                    TCardinalDynArray& ANumeros) const {
    TCardinalDynArray sousServices;
    GetNumerosSousServices(ANumero, sousServices);
    std::vector<uint32_t> r;
    for (uint32_t s : sousServices)
        if (GetNumeroProfesseur(s) == ANumeroProfesseur)
            r.push_back(s);
    ANumeros = VersTableau(r);
}

void TXiService::GetNumerosServicesParties(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> r;
    if (const TypeService* a = Contenu(ANumero))
        for (uint32_t n : FilsDuGenre(ANumero, a->GenreService))
            if (n != ANumero)
                r.push_back(n);
    ANumeros = VersTableau(r);
}

void TXiService::GetNumerosSousServicesEtParties(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TCardinalDynArray sousServices, parties;
    GetNumerosSousServices(ANumero, sousServices);
    GetNumerosServicesParties(ANumero, parties);
    std::vector<uint32_t> r(sousServices.begin(), sousServices.end());
    TypeEnsembleCardinal vus;
    vus.Add(std::span<const uint32_t>(sousServices.begin(), sousServices.size()));
    for (uint32_t p : parties)
        if (vus.Add(p))
            r.push_back(p);
    ANumeros = VersTableau(r);
}

void TXiService::GetNumerosSousServicesEtPartiesDuServiceRacine(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    GetNumerosSousServicesEtParties(GetNumeroServiceRacine(ANumero), ANumeros);
}

void TXiService::GetNumerosSousServicesParties(TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> r;
    for (uint32_t n : Numeros()) {
        const TypeService* a = Contenu(n);
        if (a->GenreService == GS_SousMatiere && vsm::EstServiceDeGroupeDansClasse(*a))
            r.push_back(n);
    }
    ANumeros = VersTableau(r);
}

void TXiService::RetirerServicesDescendants(std::span<const uint32_t> ANumeros, TCardinalDynArray& AResultat) const {
    TypeEnsembleCardinal donnes;
    donnes.Add(ANumeros);
    TypeEnsembleCardinal garde = donnes;
    for (uint32_t n : donnes.GetItems()) {
        const uint32_t pere = GetNumeroServicePere(n);
        if (pere == 0 || pere == n)
            continue;
        TCardinalDynArray ancetres;
        GetNumerosServicesAncetres(n, ancetres);
        for (uint32_t x : ancetres)
            if (x != n && donnes.Contains(x)) {
                garde.Remove(n);
                break;
            }
    }
    AResultat = garde.GetItems();
}

bool TXiService::ContientServiceDeMatiere(const TypeEnsembleCardinal& ANumeros) const {
    for (uint32_t n : ANumeros.GetItems())
        if (EstServiceDeMatiere(n))
            return true;
    return false;
}

uint32_t TXiService::GetNumeroServiceRattachement(uint32_t ANumero) const {
    const TypeService* a = Contenu(ANumero);
    return a ? NumeroDIdentNonNul(a->IdentServiceRattachement) : 0;
}

void TXiService::GetNumerosServicesDeRattachement(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    const TypeService* a = Contenu(ANumero);
    if (a && a->NumeroClasse == 0) {
        TCardinalDynArray parties;
        GetNumerosServicesParties(ANumero, parties);
        for (uint32_t p : parties)
            if (const uint32_t rattachement = GetNumeroServiceRattachement(p))
                r.Add(rattachement);
    } else if (a) {
        if (const uint32_t rattachement = GetNumeroServiceRattachement(ANumero))
            r.Add(rattachement);
    }
    ANumeros = r.GetItems();
}

void TXiService::GetNumerosServicesRattaches(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    const TypeService* a = Contenu(ANumero);
    if (!a) {
        ANumeros = {};
        return;
    }
    TypeService cle;
    cle.IdentServiceRattachement = a->Ident;
    cle.GenreService = GS_Matiere;
    ANumeros = FIndexRattachement->ChercherNumeros(cle, 2);
}

// --- Services of a class, group, subject or teacher

void TXiService::GetNumerosServicesDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes,
                                            TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroGroupe = 0;
    ANumeros = FIndexClasseGroupe->ChercherNumeros(cle, AAvecGroupes ? 1 : 2);
}

void TXiService::GetNumerosServicesDeMatiereDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes,
                                                     TCardinalDynArray& ANumeros) const {
    TCardinalDynArray services;
    GetNumerosServicesDeClasse(ANumeroClasse, AAvecGroupes, services);
    std::vector<uint32_t> r;
    for (uint32_t s : services)
        if (EstServiceDeMatiere(s))
            r.push_back(s);
    ANumeros = VersTableau(r);
}

void TXiService::GetNumerosServicesDeGroupe(uint32_t ANumeroGroupe, bool AAvecClasses,
                                            TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.NumeroGroupe = ANumeroGroupe;
    cle.NumeroClasse = 0;
    ANumeros = FIndexGroupeClasse->ChercherNumeros(cle, AAvecClasses ? 1 : 2);
}

void TXiService::GetNumerosServicesDeGroupeDansClasse(uint32_t ANumeroGroupe, uint32_t ANumeroClasse, bool ATousGenres,
                                                      TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.NumeroGroupe = ANumeroGroupe;
    cle.NumeroClasse = ANumeroClasse;
    std::vector<uint32_t> r;
    for (uint32_t s : FIndexGroupeClasse->ChercherNumeros(cle, 2))
        if (ATousGenres || EstServiceDeMatiere(s))
            r.push_back(s);
    ANumeros = VersTableau(r);
}

bool TXiService::ClasseAServices(uint32_t ANumeroClasse) const {
    if (ANumeroClasse == 0)
        return false;
    TCardinalDynArray n;
    GetNumerosServicesDeClasse(ANumeroClasse, true, n);
    return !n.empty();
}

bool TXiService::GroupeAServices(uint32_t ANumeroGroupe) const {
    if (ANumeroGroupe == 0)
        return false;
    TCardinalDynArray n;
    GetNumerosServicesDeGroupe(ANumeroGroupe, true, n);
    return !n.empty();
}

bool TXiService::ProfesseurAServices(uint32_t ANumeroProfesseur) const {
    if (ANumeroProfesseur == 0)
        return false;
    TCardinalDynArray n;
    GetNumerosServicesDuProfesseur(ANumeroProfesseur, n);
    return !n.empty();
}

void TXiService::GetNumerosServicesParMatiere(uint32_t ANumeroMatiere, TypeGenreService AGenre,
                                              TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.GenreService = AGenre;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexCle->ChercherNumeros(cle, 2);
}

void TXiService::GetNumerosServicesDuGenre(TypeGenreService AGenre, TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.GenreService = AGenre;
    ANumeros = FIndexCle->ChercherNumeros(cle, 1);
}

void TXiService::GetNumerosServicesDeSurMatiere(uint32_t ANumeroSurMatiere, TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.NumeroSurMatiere = ANumeroSurMatiere;
    ANumeros = FIndexSurMatiere->ChercherNumeros(cle, 1);
}

void TXiService::GetNumerosServicesParProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const {
    TypeService cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexProfesseur->ChercherNumeros(cle, 1);
}

void TXiService::GetNumerosServicesDuProfesseurEtDeMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere,
                                                           TCardinalDynArray& ANumeros) const {
    TCardinalDynArray services;
    GetNumerosServicesParProfesseur(ANumeroProfesseur, services);
    std::vector<uint32_t> r;
    for (uint32_t s : services)
        if (GetNumeroMatiere(s) == ANumeroMatiere)
            r.push_back(s);
    ANumeros = VersTableau(r);
}

TypeEnsembleCardinal TXiService::ServicesDuProfesseur(uint32_t ANumeroProfesseur) const {
    TCardinalDynArray propres;
    GetNumerosServicesParProfesseur(ANumeroProfesseur, propres);
    TypeEnsembleCardinal depart;
    depart.Add(std::span<const uint32_t>(propres.begin(), propres.size()));
    TypeEnsembleCardinal r;
    for (uint32_t s : depart.GetItems()) {
        const TypeService* a = Contenu(s);
        if (!a)
            continue;
        r.Add(s);
        // The subject service the service belongs to.
        uint32_t matiere;
        if (vsm::EstServiceDeMatiere(*a))
            matiere = s;
        else if (vsm::EstServiceDeGroupeDansClasse(*a))
            matiere = GetNumeroServiceDeMatiereDansClasse(GetNumeroServiceRacine(s), a->NumeroClasse);
        else
            matiere = GetNumeroServicePere(*a);
        const TypeService* m = Contenu(matiere);
        if (!m || !m->EstEnCoEnseignement)
            continue;
        r.Add(matiere);
        TCardinalDynArray parties, sousServices;
        GetNumerosServicesParties(matiere, parties);
        GetNumerosSousServices(matiere, sousServices);
        r.Add(std::span<const uint32_t>(parties.begin(), parties.size()));
        r.Add(std::span<const uint32_t>(sousServices.begin(), sousServices.size()));
    }
    return r;
}

void TXiService::GetNumerosServicesDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const {
    ANumeros = ServicesDuProfesseur(ANumeroProfesseur).GetItems();
}

void TXiService::GetNumerosServicesDeMatiereDuProfesseur(uint32_t ANumeroProfesseur,
                                                         TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    for (uint32_t s : ServicesDuProfesseur(ANumeroProfesseur).GetItems()) {
        const uint32_t n = EstServiceDeMatiere(s) ? s : GetNumeroServicePere(s);
        if (n != 0)
            r.Add(n);
    }
    ANumeros = r.GetItems();
}

void TXiService::GetNumerosServicesDuProfesseurDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                          bool AServiceDuGroupe, TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> r;
    for (uint32_t s : ServicesDuProfesseur(ANumeroProfesseur).GetItems()) {
        const TypeService* a = Contenu(s);
        if (a->NumeroClasse != ANumeroClasse)
            continue;
        r.push_back(AServiceDuGroupe && vsm::EstServiceDeGroupeDansClasse(*a) ? GetNumeroServicePere(*a) : s);
    }
    ANumeros = VersTableau(r);
}

void TXiService::GetNumerosClassesDuProfesseur(uint32_t ANumeroProfesseur, bool ASansGroupes,
                                               TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    for (uint32_t s : ServicesDuProfesseur(ANumeroProfesseur).GetItems()) {
        const TypeService* a = Contenu(s);
        if (a->NumeroClasse != 0 && (!ASansGroupes || a->NumeroGroupe == 0))
            r.Add(a->NumeroClasse);
    }
    ANumeros = r.GetItems();
}

void TXiService::GetNumerosMatieresDuProfesseurDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                          TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    for (uint32_t s : ServicesDuProfesseur(ANumeroProfesseur).GetItems()) {
        const TypeService* a = Contenu(s);
        if (vsm::EstServiceDeMatiere(*a) && (ANumeroClasse == 0 || a->NumeroClasse == ANumeroClasse))
            r.Add(a->NumeroMatiere);
    }
    ANumeros = r.GetItems();
}

TypeEnsembleCardinal TXiService::MetaMatieresDuProfesseur(uint32_t ANumeroProfesseur) const {
    TCardinalDynArray matieres;
    GetNumerosMatieresDuProfesseur(ANumeroProfesseur, matieres);
    TypeEnsembleCardinal r;
    for (uint32_t m : matieres)
        r.Add(FXiMatiere ? FXiMatiere->GetNumeroMetaMatiere(m) : 0);
    return r;
}

void TXiService::GetNumerosMetaMatieresDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const {
    ANumeros = MetaMatieresDuProfesseur(ANumeroProfesseur).GetItems();
}

void TXiService::GetNumerosProfesseursDesMetaMatieres(std::span<const uint32_t> AMetaMatieres,
                                                      TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    if (!AMetaMatieres.empty() && FXiProfesseur) {
        TypeEnsembleCardinal cherchees;
        cherchees.Add(AMetaMatieres);
        TCardinalDynArray professeurs;
        FXiProfesseur->GetNumerosReelsTriesParNom(professeurs);
        for (uint32_t p : professeurs)
            if (MetaMatieresDuProfesseur(p).Intersects(cherchees))
                r.Add(p);
    }
    ANumeros = r.GetItems();
}

void TXiService::GetNumerosMatieresDuGroupe(uint32_t ANumeroGroupe, TCardinalDynArray& ANumeros) const {
    TCardinalDynArray services;
    GetNumerosServicesDeGroupe(ANumeroGroupe, true, services);
    TypeEnsembleCardinal r;
    for (uint32_t s : services)
        r.Add(GetNumeroMatiereDuService(s));
    ANumeros = r.GetItems();
}

bool TXiService::ProfesseurEnseigneMetaMatiereDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                                         uint32_t ANumeroClasse) const {
    TCardinalDynArray services;
    GetNumerosServicesDeMatiereDeClasse(ANumeroClasse, true, services);
    for (uint32_t s : services)
        if (EstProfesseurEnCoEnseignement(s, ANumeroProfesseur) && GetNumeroMetaMatiere(s) == ANumeroMetaMatiere)
            return true;
    return false;
}

// --- Teachers of a service

void TXiService::ProfesseursEnCoEnseignement(uint32_t ANumero, bool AAvecProfDuService,
                                             TypeEnsembleCardinal& AProfs) const {
    const TypeService* a = Contenu(ANumero);
    if (!a)
        return;
    if (!vsm::EstServiceDeMatiere(*a)) {
        AProfs.Add(a->NumeroProfesseur);
        return;
    }
    if (AAvecProfDuService)
        AProfs.Add(a->NumeroProfesseur);
    if (!a->EstEnCoEnseignement)
        return;
    const uint32_t propre = a->NumeroProfesseur;
    TCardinalDynArray sousServices;
    GetNumerosSousServices(ANumero, sousServices);
    for (uint32_t s : sousServices) {
        const uint32_t p = GetNumeroProfesseur(s);
        if (AAvecProfDuService || p != propre)
            AProfs.Add(p);
    }
}

void TXiService::GetNumerosProfesseursEnCoEnseignement(uint32_t ANumero, bool AAvecProfDuService,
                                                       TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    ProfesseursEnCoEnseignement(ANumero, AAvecProfDuService, r);
    ANumeros = r.GetItems();
}

bool TXiService::EstProfesseurEnCoEnseignement(uint32_t ANumero, uint32_t ANumeroProfesseur) const {
    TypeEnsembleCardinal r;
    ProfesseursEnCoEnseignement(ANumero, true, r);
    return r.Contains(ANumeroProfesseur);
}

void TXiService::ProfesseursDuService(uint32_t ANumero, TypeEnsembleCardinal& AProfs) const {
    const TypeService* a = Contenu(ANumero);
    if (!a)
        return;
    AProfs.Add(a->NumeroProfesseur);
    if (vsm::EstServiceDeMatiere(*a)) {
        if (a->EstEnCoEnseignement)
            ProfesseursEnCoEnseignement(ANumero, true, AProfs);
        return;
    }
    const uint32_t racine = GetNumeroServiceRacine(ANumero);
    if (const TypeService* r = Contenu(racine)) {
        AProfs.Add(r->NumeroProfesseur);
        if (EstEnCoEnseignement(racine))
            ProfesseursEnCoEnseignement(racine, true, AProfs);
    }
}

void TXiService::GetNumerosProfesseurs(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    ProfesseursDuService(ANumero, r);
    ANumeros = r.GetItems();
}

bool TXiService::EstProfesseurDuService(uint32_t ANumero, uint32_t ANumeroProfesseur) const {
    TypeEnsembleCardinal r;
    ProfesseursDuService(ANumero, r);
    return r.Contains(ANumeroProfesseur);
}

void TXiService::GetNumerosProfesseursDuServiceComplet(uint32_t ANumero, bool AAvecProfDuService,
                                                       TCardinalDynArray& ANumeros) const {
    TypeEnsembleCardinal r;
    if (const TypeService* a = Contenu(ANumero)) {
        if (!vsm::EstServiceDeMatiere(*a)) {
            r.Add(a->NumeroProfesseur);
        } else {
            const uint32_t propre = a->NumeroProfesseur;
            if (AAvecProfDuService)
                r.Add(propre);
            TCardinalDynArray services;
            GetNumerosSousServicesEtPartiesDuServiceRacine(ANumero, services);
            for (uint32_t s : services)
                if (const TypeService* x = Contenu(s))
                    if (AAvecProfDuService || x->NumeroProfesseur != propre)
                        r.Add(x->NumeroProfesseur);
        }
    }
    ANumeros = r.GetItems();
}

} // namespace vsm
