#pragma once
// The program's month calendar: a rounded header bar with a month list and a
// year field, and a grid of 6 weeks where days outside the month are in
// italics, forbidden days greyed, marked days framed in their own style,
// today circled by a hand-drawn ring and the selected day filled. Dates can
// be kept between a minimum and a maximum (0: no limit), weekdays and single
// dates can be forbidden, and a school-year personalisation can set all of
// it and the marked days.

#include "core/calendar/EnsembleDateTime.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"
#include "platform/skin/bsControlesSkin.h"
#include "platform/vcl/Graphiques.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinnable.h"

#include <QtCore/QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vsm::vcl {
class TBitmap;
}

namespace vsm {

class TOvPanelArrondi;
class TOvbsSkinComboBox;
class TOvbsSkinNumericEdit;

// Weekdays, numbered from Sunday as the skin engine numbers them.
enum class TbsDaysOfWeek : uint8_t { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

class TbsDaysOfWeeks {
public:
    constexpr TbsDaysOfWeeks() = default;
    constexpr TbsDaysOfWeeks(std::initializer_list<TbsDaysOfWeek> AJours) {
        for (TbsDaysOfWeek j : AJours)
            Inclure(j);
    }
    constexpr bool Contient(TbsDaysOfWeek AJour) const { return (FBits & Bit(AJour)) != 0; }
    constexpr void Inclure(TbsDaysOfWeek AJour) { FBits |= Bit(AJour); }
    constexpr bool operator==(const TbsDaysOfWeeks&) const = default;

private:
    static constexpr uint8_t Bit(TbsDaysOfWeek AJour) { return uint8_t(1u << unsigned(AJour)); }
    uint8_t FBits = 0;
};

// The weekday of a date.
TbsDaysOfWeek JourDeSemaine(TDateTime ADate);

enum class TypeModeAffichageMois : uint8_t { MAM_AnneeCivile, MAM_TousEntreMinEtMax };

struct TypeStyleDateMarquees {
    vcl::TFontStyles FontStyles;
    TColor FontCouleur = 0;
    TColor CouleurBordure = 0;
    uint16_t LargeurBordure = 1;
};
using TDictionnaireDatesMarquees = std::map<TDateTime, TypeStyleDateMarquees>;

struct TypeInfosMois {
    TDateTime Date = 0; // the first day of the month
};

struct IGestionCalendrier : IInterface {
    static constexpr TGUID IID = "{8ED1C7BE-EA83-47CD-B60F-952B7C235967}"_guid;
    virtual void AjouterDateInterdite(TDateTime ADate) = 0;
    virtual void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) = 0;
    virtual void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) = 0;
    virtual void SetDateMin(TDateTime AValeur) = 0;
    virtual void SetDateMax(TDateTime AValeur) = 0;
    virtual void SetModeAffichageMois(TypeModeAffichageMois AValeur) = 0;
    virtual void AjouterJourInterdit(TbsDaysOfWeek AJour) = 0;
};

struct IPersonnalisationCalendrier : IInterface {
    static constexpr TGUID IID = "{1FA92DA2-BDFF-4448-9CE2-A1A3DE819E3C}"_guid;
    virtual void InitialiserCalendrier(IGestionCalendrier* ACalendrier) = 0;
    virtual void RemplirDatesMarquees(TDictionnaireDatesMarquees& ADates, const TypeStyleDateMarquees& AStyleDefaut,
                                      TDateTime APremiereDate, TDateTime ADerniereDate) = 0;
    virtual void AjusterAffichage(int& AWidth, int& AHeight, bool& AGriserPasse, bool& AEncadrerJours) = 0;
};

class TOvbsSkinMonthCalendar : public skin::TbsSkinControl, public IGestionCalendrier {
public:
    explicit TOvbsSkinMonthCalendar(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinMonthCalendar() override;

    // Reference counting is the owner's: the calendar is a control.
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }
    HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;

    TOvBSCustomSkinnable& Skinnable() { return FSkin; }

    // The selected date; kept between DateMin and DateMax.
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime AValeur);
    bool TodayDefault = true;
    // 0 Sunday ... 6 Saturday.
    int FirstDayOfWeek() const { return FFirstDayOfWeek; }
    void SetFirstDayOfWeek(int AValeur);
    bool BoldDays = false;
    // A day was chosen (a click on an allowed day, a month or a year).
    TNotifyEvent OnNumberClick;

    TbsDaysOfWeeks JoursInterdits;
    TDateTime DateMin() const { return FDateMin; }
    TDateTime DateMax() const { return FDateMax; }
    TypeModeAffichageMois ModeAffichageMois() const { return FModeAffichageMois; }

    // IGestionCalendrier.
    void AjouterDateInterdite(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
    void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
    void SetDateMin(TDateTime AValeur) override;
    void SetDateMax(TDateTime AValeur) override;
    void SetModeAffichageMois(TypeModeAffichageMois AValeur) override;
    void AjouterJourInterdit(TbsDaysOfWeek AJour) override;

    bool EstDateInterdite(TDateTime ADate) const;
    // The single forbidden dates (whole dates).
    const TypeEnsembleDateTime& DatesInterdites() const { return FDatesInterdites; }
    void SetPersonnalisationCalendrier(IPersonnalisationCalendrier* APersonnalisation);
    void SetSkinData(skin::TbsSkinData* AValeur) override;
    // Completion of loading: with TodayDefault the date becomes now.
    void Loaded();

    // The header and its fields.
    TOvPanelArrondi& Entete() { return *FEntete; }
    TOvbsSkinComboBox& ChampMois() { return *FMois; }
    TOvbsSkinNumericEdit& ChampAnnee() { return *FAnnee; }
    const std::vector<TypeInfosMois>& Mois() const { return FListeMois; }
    bool EstModeTousLesMois() const;
    void DisposerEntete();
    // Refills the month list for ADate; true when it changed.
    bool RemplirListeMois(TDateTime ADate);
    void MettreAJourCalendrier();
    void SurChoixMois();
    void SurChangementAnnee();
    // The date moved by years and months, its day clamped to the new month.
    void DecalerDate(int AAnnees, int AMois);

    // The grid.
    vcl::TRect RectangleGrille() const;
    int LargeurCase() const;
    int HauteurCase() const;
    int LigneSeparation() const;
    // The day number shown in the first cell (may be 0 or negative).
    int NumeroJourPremiereCase() const;
    // The date of cell 0..41, and whether it lies in the month.
    TDateTime DateDeCase(int ACase, bool& ADansLeMois) const;
    // The date of the cell under a client point, 0 when none.
    TDateTime DateAuPoint(int AX, int AY) const;
    const TDictionnaireDatesMarquees& DatesMarquees() const { return FDatesMarquees; }
    bool GriserPasse() const { return FGriserPasse; }
    bool EncadrerJours() const { return FEncadrerJours; }
    const TJeuxCouleurs& JeuCouleurs() const { return FJeu; }

    // Draws the whole calendar into ABitmap (sized to the control).
    void Dessiner(vcl::TBitmap& ABitmap);

protected:
    void Paint() override;
    void Resize() override;
    void CreateWnd() override;
    void EraseBackground() override;
    void MouseUp(vcl::TMouseButton AButton, vcl::TShiftState AShift, int AX, int AY) override;

private:
    void DessinerGrille(vcl::TBitmap& ABitmap);
    void ReconstruireDatesMarquees();
    int HauteurTexte() const;

    TOvBSCustomSkinnable FSkin;
    std::unique_ptr<TOvPanelArrondi> FEntete;
    std::unique_ptr<TOvbsSkinComboBox> FMois;
    std::unique_ptr<TOvbsSkinNumericEdit> FAnnee;
    TJeuxCouleurs FJeu;
    TDateTime FDate = 0;
    int FFirstDayOfWeek = 1;
    TDateTime FDateMin = 0;
    TDateTime FDateMax = 0;
    TypeEnsembleDateTime FDatesInterdites;
    TDictionnaireDatesMarquees FDatesMarquees;
    std::vector<TypeInfosMois> FListeMois;
    bool FEncadrerJours = false;
    bool FGriserPasse = false;
    TypeModeAffichageMois FModeAffichageMois = TypeModeAffichageMois::MAM_AnneeCivile;
    IPtr<IPersonnalisationCalendrier> FPersonnalisation;
};

} // namespace vsm
