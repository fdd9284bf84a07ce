#pragma once
// Hands queued tasks to a fixed set of agents, on the caller's thread.
#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "framework/CorvaneException.h"

namespace Corvane {

class ITask {
 public:
  virtual ~ITask() = default;
  virtual int32_t SerialId() const = 0;
  virtual bool Done() const = 0;
};

template <class T>
class ITaskAgent {
 public:
  virtual ~ITaskAgent() = default;
  virtual std::shared_ptr<T> Task() const = 0;
  virtual void Initialize() = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
  virtual void Start(std::shared_ptr<T> task) = 0;
  virtual void Reset() = 0;
};

// The pool owns its agents; tasks are shared with whoever queued them.
template <class T>
class TaskPool {
 public:
  using Agent = ITaskAgent<T>;

  int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
  int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
  int WorkingAgentCount() const { return static_cast<int>(m_WorkingAgents.size()); }
  int WaitingTaskCount() const { return static_cast<int>(m_WaitingTasks.size()); }

  void AddAgent(std::unique_ptr<Agent> agent) {
    if (!agent) throw CorvaneException("Task agent is invalid.");
    agent->Initialize();
    m_FreeAgents.push_back(std::move(agent));
  }

  void AddTask(std::shared_ptr<T> task) { m_WaitingTasks.push_back(std::move(task)); }

  void Update(float elapseSeconds, float realElapseSeconds) {
    for (auto it = m_WorkingAgents.begin(); it != m_WorkingAgents.end();) {
      Agent& agent = **it;
      if (agent.Task() && agent.Task()->Done()) {
        it = Free(it);
        continue;
      }
      agent.Update(elapseSeconds, realElapseSeconds);
      ++it;
    }
    while (!m_FreeAgents.empty() && !m_WaitingTasks.empty()) {
      m_WorkingAgents.push_back(std::move(m_FreeAgents.back()));
      m_FreeAgents.pop_back();
      auto working = std::prev(m_WorkingAgents.end());
      std::shared_ptr<T> task = std::move(m_WaitingTasks.front());
      m_WaitingTasks.pop_front();
      (*working)->Start(task);
      if (task->Done()) Free(working);
    }
  }

  // A waiting task with that id, else the task of the working agent that has it
  // (read after the agent's Reset); null when neither exists.
  std::shared_ptr<T> RemoveTask(int32_t serialId) {
    for (auto it = m_WaitingTasks.begin(); it != m_WaitingTasks.end(); ++it) {
      if ((*it)->SerialId() == serialId) {
        std::shared_ptr<T> task = std::move(*it);
        m_WaitingTasks.erase(it);
        return task;
      }
    }
    for (auto it = m_WorkingAgents.begin(); it != m_WorkingAgents.end(); ++it) {
      std::shared_ptr<T> task = (*it)->Task();
      if (task && task->SerialId() == serialId) {
        Agent& agent = **it;
        Free(it);
        return agent.Task();
      }
    }
    return nullptr;
  }

  void RemoveAllTasks() {
    m_WaitingTasks.clear();
    while (!m_WorkingAgents.empty()) Free(m_WorkingAgents.begin());
  }

  void Shutdown() {
    while (!m_FreeAgents.empty()) {
      std::unique_ptr<Agent> agent = std::move(m_FreeAgents.back());
      m_FreeAgents.pop_back();
      agent->Shutdown();
    }
    for (auto& agent : m_WorkingAgents) agent->Shutdown();
    m_WorkingAgents.clear();
    m_WaitingTasks.clear();
  }

 private:
  using Working = std::list<std::unique_ptr<Agent>>;

  // Resets the agent and moves it back on the free stack.
  typename Working::iterator Free(typename Working::iterator it) {
    (*it)->Reset();
    m_FreeAgents.push_back(std::move(*it));
    return m_WorkingAgents.erase(it);
  }

  std::vector<std::unique_ptr<Agent>> m_FreeAgents;  // a stack: the last pushed is taken first
  Working m_WorkingAgents;
  std::list<std::shared_ptr<T>> m_WaitingTasks;
};

}  // namespace Corvane
