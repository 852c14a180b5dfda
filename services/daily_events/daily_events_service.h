// The daily-events service: a seven-day login calendar kept under "DailyReward.Orders.Data".
// Its initialisation hook loads or starts the calendar; TryToDistributeReward hands the first
// due reward to the order handler and marks it received. A skipped day, or all seven taken,
// starts the calendar again from now. Not bound in this game. Main thread.
// Shown by tests/daily_events_service_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "services/daily_events/daily_event.h"
#include "services/daily_events/daily_event_orders_data.h"
#include "services/daily_events/daily_events_data.h"

namespace Quor_common::DailyEvents {

using QuorSubmodules::QuorCommon::DailyEvents::DailyEventOrdersData;
using QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData;

class IOrderHandler {
 public:
  virtual ~IOrderHandler() = default;
  virtual void Handle(const DailyEvent& dailyEvent) = 0;
};

class DummyOrderHandler final : public IOrderHandler {
 public:
  void Handle(const DailyEvent&) override {}
};

class DailyEventOrdersHolder;

class IDailyEventsService {
 public:
  virtual ~IDailyEventsService() = default;
  virtual void Init() = 0;
  virtual void TryToDistributeReward() = 0;
  virtual QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& DailyEventsData() = 0;
  virtual Quor_common::DailyEvents::DailyEventOrdersHolder& DailyEventOrdersHolder() = 0;
};

class DailyEventOrdersHolder {
 public:
  static constexpr const char* DAILY_EVENT_ORDERS_PREFS_KEY = "DailyReward.Orders.Data";

  // Loads the calendar (a malformed record is logged and replaced) or starts and saves one;
  // then corrects it.
  void Init(const QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& dailyEventsData,
            IDailyEventsService* dailyEventsService);
  // A new calendar from now when a day was skipped or all were taken.
  void DataOrdersCorrection(const QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& dailyEventsData);
  bool IsAnyRewardAvailiableForDistribute();
  bool OneMoreDailyRewardAvailiable();
  DailyEventOrder* GetAvailiableForDistributionEventOrNull();
  void MarkAsRecievedAndSave(DailyEventOrder& order);
  void Save();

  QuorSubmodules::QuorCommon::DailyEvents::DailyEventOrdersData* DailyEventOrdersData() {
    return _dailyEventOrdersData ? &*_dailyEventOrdersData : nullptr;
  }

 private:
  void StartNew(const QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& dailyEventsData);

  std::optional<QuorSubmodules::QuorCommon::DailyEvents::DailyEventOrdersData> _dailyEventOrdersData;
  IDailyEventsService* _dailyEventsService = nullptr;
};

}  // namespace Quor_common::DailyEvents

namespace QuorSubmodules::QuorCommon::DailyEvents {

class DailyEventsService final : public Quor_common::DailyEvents::IDailyEventsService {
 public:
  DailyEventsService() = default;

  void Construct(std::shared_ptr<Quor_common::DailyEvents::IOrderHandler> ordersHandler) {
    _ordersHandler = std::move(ordersHandler);
  }
  // The container's initialisation hook.
  void Initialize() { _dailyEventOrdersHolder.Init(_dailyEventsData, this); }

  void Init() override {}
  void TryToDistributeReward() override;
  QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData& DailyEventsData() override { return _dailyEventsData; }
  Quor_common::DailyEvents::DailyEventOrdersHolder& DailyEventOrdersHolder() override {
    return _dailyEventOrdersHolder;
  }

 private:
  QuorSubmodules_Data::QuorCommon::DailyEvents::DailyEventsData _dailyEventsData;
  Quor_common::DailyEvents::DailyEventOrdersHolder _dailyEventOrdersHolder;
  std::shared_ptr<Quor_common::DailyEvents::IOrderHandler> _ordersHandler;
};

}  // namespace QuorSubmodules::QuorCommon::DailyEvents
