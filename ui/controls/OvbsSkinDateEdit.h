#pragma once
// The program's date field: a masked date edit whose calendar is the
// program's month calendar, and which refuses, while the user types, a date
// before its minimum, after its maximum, on a forbidden weekday or among the
// forbidden dates, as well as dates that do not exist. The same calendar
// contract as the month calendar lets a school-year personalisation set up
// the field and its calendar in one go.

#include "ui/controls/OvbsSkinEdits.h"
#include "ui/controls/OvbsSkinMonthCalendar.h"

#include <functional>
#include <memory>

namespace vsm {

class TOvbsSkinDateEdit : public TOvbsEditionSkinnee<vcl::TCustomMaskEdit>, public IGestionCalendrier {
public:
    explicit TOvbsSkinDateEdit(vcl::TCustomControl* AOwner = nullptr);
    ~TOvbsSkinDateEdit() override;

    // Reference counting is the owner's: the edit is a control.
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }
    HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;

    // The date (0: none, the mask shown blank). Setting it fires
    // OnDateChange when it changes.
    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime AValeur);
    // The same without OnDateChange, which is assigned again afterwards,
    // even on failure.
    void SetDateSansEvenement(TDateTime AValeur);
    TNotifyEvent OnDateChange;

    TbsDaysOfWeeks JoursInterdits() const { return FJoursInterdits; }
    // Also given to the calendar.
    void SetJoursInterdits(TbsDaysOfWeeks AValeur);
    TDateTime MinDate() const { return FMinDate; }
    void SetMinDate(TDateTime AValeur);
    TDateTime MaxDate() const { return FMaxDate; }
    void SetMaxDate(TDateTime AValeur);

    // IGestionCalendrier: the limits and modes reach the edit and its calendar.
    void AjouterDateInterdite(TDateTime ADate) override;
    void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
    void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
    void SetDateMin(TDateTime AValeur) override { SetMinDate(AValeur); }
    void SetDateMax(TDateTime AValeur) override { SetMaxDate(AValeur); }
    void SetModeAffichageMois(TypeModeAffichageMois AValeur) override;
    void AjouterJourInterdit(TbsDaysOfWeek AJour) override;

    void SetPersonnalisationCalendrier(IPersonnalisationCalendrier* APersonnalisation);
    bool EstDateInterdite(TDateTime ADate) const;

    // The drop-down calendar, owned by the edit.
    TOvbsSkinMonthCalendar& Calendrier() { return *FCalendrier; }

    // Whether the text may stand while the user types (the mask's blanks
    // count as not typed yet).
    bool TexteValide(const QString& ATexte) const;

protected:
    void TaperCaractere(QChar ACaractere) override;
    void Change() override;

private:
    QString TexteDeDate(TDateTime ADate) const;

    std::unique_ptr<TOvbsSkinMonthCalendar> FCalendrier;
    TbsDaysOfWeeks FJoursInterdits;
    TDateTime FMinDate = 0;
    TDateTime FMaxDate = 0;
    TDateTime FDate = 0;
    IPtr<IPersonnalisationCalendrier> FPersonnalisation;
    bool FMiseAJourTexte = false;
};

} // namespace vsm
