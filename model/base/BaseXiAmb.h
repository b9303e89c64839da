#pragma once
// One open school base: its settings objects, every table of the table
// registry, its queries, and the table declared for each value of the kind
// enumerations, so that code knowing only a kind (a teacher, a room, a class
// part) reaches the right table. Up to four school bases are open at once;
// code reaches them by base number through TablesBasesAmb.

#include "model/tables/DeclarationTable.h"
#include "store/xi/BaseXi.h"
#include "store/xi/MajGlobalesTablesXi.h"

#include <map>
#include <string>

namespace vsm {

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresBrevet;
class TParametresCalculateur;
class TParametresConfiguration;
class TParametresContact;
class TParametresDEP;
class TParametresExportNotanet;
class TParametresGEP;
class TParametresGrille;
class TParametresIdentite;
class TParametresImpression;
class TParametresLibelle;
class TParametresMonoposte;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresPropriete;
class TParametresRessources;
class TParametresSite;
class TParametresStatistiques;
class TParametresTachesAuto;
class TParametresVesmarin;
struct TypeParametresGrilleNouvelleBase;
enum class TypeGenreRessource : uint8_t;
enum TypeGenreRessourceEx : uint8_t;
enum TypeGenreFamille : uint8_t;
enum TypeParticipantConseil : uint8_t;
enum TypeGenreConvocationConseil : uint8_t;
enum TypeGenreRencontre : uint8_t;

class TBaseXiAmb : public TBaseXi, private IFournisseurTables {
public:
    // Call Construire() before use.
    explicit TBaseXiAmb(int32_t ANumeroBase);
    ~TBaseXiAmb() override;

    // The table of that registry name; null when the base has none.
    TXiClientServeur_* TableDeNom(const char* ANom) const;
    // The table of that class (or of a class derived from it).
    template <class T>
    T& Xi() {
        return *GetTableDeClasse<T>();
    }

    TParametresAbsenceEleve& ParametresAbsenceEleve() const { return *FParametresAbsenceEleve; }
    TParametresAnnee& ParametresAnnee() const { return *FParametresAnnee; }
    TParametresBrevet& ParametresBrevet() const { return *FParametresBrevet; }
    TParametresCalculateur& ParametresCalculateur() const { return *FParametresCalculateur; }
    TParametresConfiguration& ParametresConfiguration() const { return *FParametresConfiguration; }
    TParametresContact& ParametresContact() const { return *FParametresContact; }
    TParametresDEP& ParametresDEP() const { return *FParametresDEP; }
    TParametresExportNotanet& ParametresExportNotanet() const { return *FParametresExportNotanet; }
    TParametresGEP& ParametresGEP() const { return *FParametresGEP; }
    TParametresGrille& ParametresGrille() const { return *FParametresGrille; }
    TParametresIdentite& ParametresIdentite() const { return *FParametresIdentite; }
    TParametresImpression& ParametresImpression() const { return *FParametresImpression; }
    TParametresLibelle& ParametresLibelle() const { return *FParametresLibelle; }
    TParametresMonoposte& ParametresMonoposte() const { return *FParametresMonoposte; }
    TParametresNotation& ParametresNotation() const { return *FParametresNotation; }
    TParametresPrevisionnel& ParametresPrevisionnel() const { return *FParametresPrevisionnel; }
    TParametresPropriete& ParametresPropriete() const { return *FParametresPropriete; }
    TParametresRessources& ParametresRessources() const { return *FParametresRessources; }
    TParametresSite& ParametresSite() const { return *FParametresSite; }
    TParametresStatistiques& ParametresStatistiques() const { return *FParametresStatistiques; }
    TParametresTachesAuto& ParametresTachesAuto() const { return *FParametresTachesAuto; }
    TParametresVesmarin& ParametresVesmarin() const { return *FParametresVesmarin; }

    // The table declared for a kind value; null when none.
    TXiClientServeur_* TableParGenreRessource(TypeGenreRessource AGenre) const;
    TXiClientServeur_* TableParGenreArticleDispo(TypeGenreArticleDispo AGenre) const;
    TXiClientServeur_* TableParGenreRessourceEx(TypeGenreRessourceEx AGenre) const;
    TXiClientServeur_* TableParGenreFamille(TypeGenreFamille AGenre) const;
    TXiClientServeur_* TableParParticipantConseil(TypeParticipantConseil AGenre) const;
    TXiClientServeur_* TableParGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const;
    TXiClientServeur_* TableParGenreRencontre(TypeGenreRencontre AGenre) const;

    // Every settings object back to its new-base value, the grid from AGrille.
    void InitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille);

    void CreerParametres() override;
    void CreerTables() override;
    void DeclarerTablesParGenre() override;
    // Each query class after every query class its constructor receives;
    // callers reach them with Requetes<TRequetesX>().
    void CreerRequetes() override;
    void CreerRequetesVisu() override;
    std::vector<std::type_index> ClassesTablesAPurger() override;
    void ReinitialiserParametres() override;
    // Refreshes the derived course fields after a read: a regular course is in
    // its domain, and follows its rhythm automatically when that rhythm is the
    // one that fits it best.
    void MettreAJourApresLecture() override;
    // Then the medical files no student points to, with their items.
    void PurgerArticlesOrphelins() override;

private:
    TXiClientServeur_* Table(const char* ANom) override { return TableDeNom(ANom); }
    void* Parametres(const char* AType) override;
    template <class T>
    T* AjouterParametresAmb(const char* AType, T* AParametres);

    std::map<std::string, TXiClientServeur_*> FTablesParNom;
    std::map<std::string, void*> FParametresParType;
    TParametresAbsenceEleve* FParametresAbsenceEleve = nullptr;
    TParametresAnnee* FParametresAnnee = nullptr;
    TParametresBrevet* FParametresBrevet = nullptr;
    TParametresCalculateur* FParametresCalculateur = nullptr;
    TParametresConfiguration* FParametresConfiguration = nullptr;
    TParametresContact* FParametresContact = nullptr;
    TParametresDEP* FParametresDEP = nullptr;
    TParametresExportNotanet* FParametresExportNotanet = nullptr;
    TParametresGEP* FParametresGEP = nullptr;
    TParametresGrille* FParametresGrille = nullptr;
    TParametresIdentite* FParametresIdentite = nullptr;
    TParametresImpression* FParametresImpression = nullptr;
    TParametresLibelle* FParametresLibelle = nullptr;
    TParametresMonoposte* FParametresMonoposte = nullptr;
    TParametresNotation* FParametresNotation = nullptr;
    TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
    TParametresPropriete* FParametresPropriete = nullptr;
    TParametresRessources* FParametresRessources = nullptr;
    TParametresSite* FParametresSite = nullptr;
    TParametresStatistiques* FParametresStatistiques = nullptr;
    TParametresTachesAuto* FParametresTachesAuto = nullptr;
    TParametresVesmarin* FParametresVesmarin = nullptr;
};

// The class this edition creates.
class TBaseXiKor : public TBaseXiAmb {
public:
    using TBaseXiAmb::TBaseXiAmb;
};

inline constexpr int32_t NombreBasesAmb = 4;
// The open school bases by base number; null where none is open.
extern TBaseXiAmb* TablesBasesAmb[NombreBasesAmb];
// The base the user opened (number 0).
extern TBaseXiAmb* BaseAmbPrincipale;
// The entry of TablesBasesAmb at the current base number; null when none.
TBaseXiAmb* BaseAmbCourante();

// Keeps TablesBasesAmb and BaseAmbPrincipale in step with the list of open bases.
class TMajGlobalesTablesXiAmb : public TMajGlobalesTablesXi {
protected:
    void DeclarerGlobales() override;
};

} // namespace vsm
