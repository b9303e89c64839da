#pragma once
// The stored forms of the letter templates (model/stored/decl/LettresTypes.toml),
// the renaming of the built-in templates whose labels changed, and the
// built-in templates a new base receives with their documents.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/LettresTypes.h"
#include "model/tables/Type_GenreIndividuMessage.h"
#include "store/net/NetXi.h"

#include <QtCore/QString>

#include <cstdint>
#include <initializer_list>

namespace vsm {

class TXiLettreType;

// Who may see a template: a one-byte set of these, bit n for the value n.
enum TypeOptionVisibiliteMessage : uint8_t { OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS };
using TypeOptionsVisibiliteMessage = uint8_t;

inline constexpr TypeOptionsVisibiliteMessage OptionVisibiliteMessage(TypeOptionVisibiliteMessage AOption) {
    return TypeOptionsVisibiliteMessage(1u << AOption);
}
inline constexpr TypeOptionsVisibiliteMessage
OptionsVisibiliteMessage(std::initializer_list<TypeOptionVisibiliteMessage> AOptions) {
    TypeOptionsVisibiliteMessage r = 0;
    for (TypeOptionVisibiliteMessage o : AOptions)
        r |= OptionVisibiliteMessage(o);
    return r;
}

// The set as the records keep it: its byte in the low byte, the rest 0.
struct TMethodesEnsembleOptionVisibiliteMessage {
    static constexpr uint32_t EnsembleEnCardinal(TypeOptionsVisibiliteMessage AEnsemble) { return AEnsemble; }
    static constexpr TypeOptionsVisibiliteMessage CardinalEnEnsemble(uint32_t AValeur) {
        return TypeOptionsVisibiliteMessage(AValeur & 0xFF);
    }
};

// The visibility values the oldest layouts stored, as sets: 0, 4, 25, 34, 36,
// 45, 53 and 70 are known; any other value gives the empty set.
TypeOptionsVisibiliteMessage OptionsVisibiliteAnciennes(int32_t AValeur);
// The letters A to Z in lower case, every other character as it is: how the
// built-in labels are compared with those of older files.
QString MinusculesAZ(const QString& ATexte);
// A person kind of the layouts before 20: 0 to 7 (3 and 4 both staff); any
// other value gives GIM_Professeur.
TypeGenreIndividuMessage GenreIndividuMessageAvant20(int32_t AValeur);

// The kinds of the templates of grades files before 12 (one byte).
enum TypeGenreModeleCourrierKOR : uint8_t {
    KORCourrierAbsenceEtRetard,
    KORCourrierAbsence,
    KORCourrierRetard,
    KORCourrierDevoir,
    KORCourrierRetenue,
    KORCourrierExclusion,
    KORCourrierTIG,
    KORCourrierAutrePunition,
    KORCourrierPunition,
    KORCourrierSanction,
    KORCourrierDivers,
    KORCourrierProfesseur,
    KORCourrierResponsable,
    KORCourrierMaitreDeStageDivers,
    KORCourrierMaitreDeStageAbsencesEtRetards,
    KORCourrierMaitreDeStageAbsences,
    KORCourrierMaitreDeStageRetards,
    KORCourrierPersonnel,
    KORCourrierIPR,
    KORCourrierAbsenceRepas,
    KORCourrierAbsenceInternat,
    KORCourrierMaitreDeStageStage,
    KORCourrierInfirmerie
};

// The external-file article of kind AGenre for the document ANom (its blanks
// and control characters at both ends removed): the one already recorded
// under that path, else a new one of size 0 and no fingerprint. 0 when the
// name is empty or would leave its folder, or when the article cannot be
// made (logged).
uint32_t EnregistrerFichierExterneAncien(TBaseXi* ABase, uint32_t AGenre, const QString& ANom);
// Records the size and fingerprint of the document of that external file
// when it exists in its kind's folder. True when it does and the article was
// updated; never raises.
bool RenseignerFichierExterneAncien(TBaseXi* ABase, uint32_t ANumeroFichierExterne);

// Gives the built-in templates whose labels changed their present label once
// read: "Site internet" becomes "Rezevo Zudever", "Mot de passe" becomes
// "Espace Professeurs" (both compared with the letters A to Z in lower case).
class TActionRennomageLibelleArticleInitiaux : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    // Armed for the template being read.
    void SetInfos() { Activer(); }

protected:
    void Executer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// What the layouts that rename share: the action they arm.
class TRenommageLettreType {
public:
    void SetActionRenommage(TActionRennomageLibelleArticleInitiaux* AAction) { FActionRenommage = AAction; }
    // Null unless the file is a grades file before 23.
    TActionRennomageLibelleArticleInitiaux* ActionRenommage() const { return FActionRenommage; }

protected:
    void ArmerRenommage() {
        if (FActionRenommage)
            FActionRenommage->SetInfos();
    }

private:
    TActionRennomageLibelleArticleInitiaux* FActionRenommage = nullptr;
};

// Grades files before 12.
class TNetLettreTypeCPKORAvant12_0_0 : public TNetLettreTypeCPKORAvant12_0_0_Base, public TRenommageLettreType {
public:
    using TNetLettreTypeCPKORAvant12_0_0_Base::TNetLettreTypeCPKORAvant12_0_0_Base;

    // The origin of a built-in template of those files, by its exact label;
    // OCLT_Utilisateur for any other label.
    static TypeOrigineCreationLettreType OrigineDeLibelle(const QString& ALibelle);

protected:
    void CompleterLecture(const TypeNetLettreTypeCPKORAvant12_0_0& ASource, TypeLettreTypeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Every file before 20.
class TNetLettreTypeCPAmbAvant20_0_0 : public TNetLettreTypeCPAmbAvant20_0_0_Base, public TRenommageLettreType {
public:
    using TNetLettreTypeCPAmbAvant20_0_0_Base::TNetLettreTypeCPAmbAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetLettreTypeCPAmbAvant20_0_0& ASource, TypeLettreTypeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 23.
class TNetLettreTypeCPKORAvant23_0_0 : public TNetLettreTypeCPKORAvant23_0_0_Base, public TRenommageLettreType {
public:
    using TNetLettreTypeCPKORAvant23_0_0_Base::TNetLettreTypeCPKORAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetLettreTypeCPKORAvant23_0_0& ASource, TypeLettreTypeCP& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The names the other layers know these forms by.
using TNetLettreType = TNetLettreTypeCP;
using TNetLettreTypeKORAvant12_0_0 = TNetLettreTypeCPKORAvant12_0_0;
using TNetLettreTypeAmbAvant20_0_0 = TNetLettreTypeCPAmbAvant20_0_0;
using TNetLettreTypeKORAvant23_0_0 = TNetLettreTypeCPKORAvant23_0_0;
using TInstanciateurLettreType = TInstanciateurLettreTypeCP;

// Attaches the renaming to the layouts of grades files before 23.
void ApresInstanciationLettreType(TNetBase* ANetBase, TNetXi* ANet);

// The built-in templates, each with its document taken from the templates'
// folder: rows 1 to 9 for the school and timetable products, rows 10 to 44
// for the school and gradebook products. Each is found by its label and
// addressee kind; when missing, and only for the first base of a new file
// with creation allowed, it is made when its document exists. Every template
// found or made is kept from removal.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxAmberon {
public:
    // The product of this program: the gradebook.
    explicit TGestionnaireArticlesInitiauxLettreType(TBaseXiAmb* ABaseXiAmb);
    TGestionnaireArticlesInitiauxLettreType(TBaseXiAmb* ABaseXiAmb, uint8_t AGenreProduitApplication);

    void DeclarerArticlesParDefaut(bool ASansCreation) override;

    // The number of built-in rows.
    static int32_t NombreLignes();

private:
    uint8_t FGenreProduitApplication;
};

} // namespace vsm
